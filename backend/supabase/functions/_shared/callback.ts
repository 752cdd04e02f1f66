// schwab-auth-callback: the https address registered with the broker as the
// Schwab app's callback. The broker sends the browser here after the sign-in;
// this page sends it straight on to corvak://schwab/callback with the same
// "code" and "state" (or "error" and "error_description"), where the app
// checks the state against the sign-in it started and hands the one-time code
// to schwab-auth-exchange. It redirects to that one address only, whatever
// the request holds (no open redirect), forwards only those four items, each
// percent-encoded, and echoes nothing into its page. A request without a state
// is refused here already: no sign-in of the app ends without one.
//
// It is called by the browser, without a Corvak sign-in, so it is deployed
// without the gateway's token check (verify_jwt = false); it reads no table
// and holds no secret.
const appCallback = "corvak://schwab/callback";
const forwarded = ["state", "code", "error", "error_description"];
const longestValue = 4096;

function page(status: number, text: string, location?: string): Response {
  const headers: Record<string, string> = {
    "Content-Type": "text/plain; charset=utf-8",
    "Cache-Control": "no-store",
    "Referrer-Policy": "no-referrer",
    "X-Content-Type-Options": "nosniff",
  };
  if (location) {
    headers.Location = location;
  }
  return new Response(text, { status, headers });
}

export function handleCallback(request: Request): Response {
  if (request.method !== "GET" && request.method !== "HEAD") {
    return page(405, "This address only takes the browser back to Corvak after a Schwab sign-in.");
  }
  const query = new URL(request.url).searchParams;
  const items: string[] = [];
  for (const name of forwarded) {
    const value = query.get(name);
    if (value === null) {
      continue;
    }
    if (value.length > longestValue) {
      return page(400, "This Schwab sign-in answer is too long to be one. Start the sign-in again in Corvak.");
    }
    items.push(`${name}=${encodeURIComponent(value)}`);
  }
  const state = query.get("state");
  if (!state || (!query.get("code") && !query.get("error"))) {
    return page(400, "This address only finishes a Schwab sign-in that Corvak started. Use Connect Schwab in Corvak.");
  }
  return page(303, "Schwab sign-in finished. Your browser hands it back to Corvak now.", `${appCallback}?${items.join("&")}`);
}

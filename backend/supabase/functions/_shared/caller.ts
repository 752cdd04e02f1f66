// Who is calling: the back end's auth server reads the caller's own bearer
// token (GET /auth/v1/user with the project's publishable or anon key), so a
// function acts only for the user that token belongs to, whatever the
// request's body says. The auth server checks the token whichever way the
// project signs them (the legacy JWT secret or its signing keys) and whether
// its session still stands, so a signed-out token is refused; nothing is
// cached from one call to the next. The functions are deployed without the
// gateway's own token check, which knows only the legacy secret. A missing
// or refused token ends the call with 401; an auth server that cannot be
// reached or answers unreadably ends it with 503.
import { FunctionFailure, failures } from "./answers.ts";
import type { BackendSettings } from "./environment.ts";

const authTimeoutMs = 10_000;
const uuidPattern = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;

export function bearerToken(request: Request): string | undefined {
  const header = request.headers.get("Authorization") ?? "";
  const match = /^Bearer\s+(\S+)$/i.exec(header.trim());
  return match ? match[1] : undefined;
}

// The signed-in user's id, in lower case.
export async function callerId(request: Request, backend: BackendSettings): Promise<string> {
  const token = bearerToken(request);
  if (!token || backend.publicKeys.includes(token)) {
    throw new FunctionFailure(failures.signedOut, "no user token");
  }
  let answer: Response;
  try {
    answer = await fetch(`${backend.supabaseUrl}/auth/v1/user`, {
      headers: { Authorization: `Bearer ${token}`, apikey: backend.apiKey },
      signal: AbortSignal.timeout(authTimeoutMs),
    });
  } catch {
    throw new FunctionFailure(failures.authUnavailable, "the auth server did not answer");
  }
  if (answer.status === 401 || answer.status === 403) {
    await answer.body?.cancel();
    throw new FunctionFailure(failures.signedOut, `the auth server answered ${answer.status}`);
  }
  if (!answer.ok) {
    await answer.body?.cancel();
    throw new FunctionFailure(failures.authUnavailable, `the auth server answered ${answer.status}`);
  }
  let user: unknown;
  try {
    user = await answer.json();
  } catch {
    throw new FunctionFailure(failures.authUnavailable, "the auth server's answer is not JSON");
  }
  const id = (user as { id?: unknown } | null)?.id;
  if (typeof id !== "string" || !uuidPattern.test(id)) {
    throw new FunctionFailure(failures.authUnavailable, "the auth server's answer has no user id");
  }
  return id.toLowerCase();
}

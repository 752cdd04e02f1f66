// The hosted back end's functions gateway, as far as the Schwab functions'
// tests need it: it serves the functions at /functions/v1/<name> on
// 127.0.0.1 (a free port) and passes every other request on to the back end
// named by CORVAK_GATEWAY_UPSTREAM (the fake back end), so a client that
// knows one back-end address reaches both, as it does on the hosted back end.
// It runs under Node.js on the functions compiled to JavaScript, and under
// Deno, the hosted runtime, on their TypeScript as it stands (with a
// function's deno.json as its configuration):
//
//   node functions-gateway.mjs <compiled functions folder>
//   deno run --config <function>/deno.json ... functions-gateway.mjs backend/supabase/functions
//
// The functions read their environment from this process's (SUPABASE_URL,
// SUPABASE_ANON_KEY, SUPABASE_DB_URL, SCHWAB_CLIENT_ID, SCHWAB_CLIENT_SECRET,
// SCHWAB_API_ORIGIN). The first line on standard output is
// {"listening": <port>}; the functions' own log lines follow on standard
// output and standard error. It ends when its standard input closes.
import { createServer } from "node:http";
import { pathToFileURL } from "node:url";
import path from "node:path";

const folder = process.argv[2];
const extension = typeof globalThis.Deno === "undefined" ? ".js" : ".ts";
const shared = (name) => import(pathToFileURL(path.join(folder, "_shared", name + extension)).href);
const { handleExchange } = await shared("exchange");
const { handleSession } = await shared("session");
const { handleDisconnect } = await shared("disconnect");
const { handleCallback } = await shared("callback");

const env = (name) => process.env[name];
const functions = {
  "schwab-auth-exchange": (request) => handleExchange(request, env),
  "schwab-auth-session": (request) => handleSession(request, env),
  "schwab-auth-disconnect": (request) => handleDisconnect(request, env),
  "schwab-auth-callback": async (request) => handleCallback(request),
};
const upstream = process.env.CORVAK_GATEWAY_UPSTREAM;

async function readBody(incoming) {
  const chunks = [];
  for await (const chunk of incoming) {
    chunks.push(chunk);
  }
  return Buffer.concat(chunks);
}

function headersOf(incoming) {
  const headers = new Headers();
  for (const [name, value] of Object.entries(incoming.headers)) {
    for (const one of Array.isArray(value) ? value : [value]) {
      headers.append(name, one);
    }
  }
  return headers;
}

async function send(outgoing, response) {
  const headers = {};
  response.headers.forEach((value, name) => {
    if (name !== "content-length" && name !== "transfer-encoding" && name !== "content-encoding") {
      headers[name] = value;
    }
  });
  const body = Buffer.from(await response.arrayBuffer());
  headers["content-length"] = String(body.length);
  outgoing.writeHead(response.status, headers);
  outgoing.end(body);
}

const server = createServer(async (incoming, outgoing) => {
  try {
    const body = await readBody(incoming);
    const url = new URL(incoming.url, `http://${incoming.headers.host}`);
    const init = { method: incoming.method, headers: headersOf(incoming) };
    if (incoming.method !== "GET" && incoming.method !== "HEAD") {
      init.body = body;
    }
    const match = /^\/functions\/v1\/([^/]+)$/.exec(url.pathname);
    if (match) {
      const handler = functions[match[1]];
      await send(outgoing, handler
        ? await handler(new Request(url, init))
        : new Response(JSON.stringify({ message: "Function not found" }), { status: 404 }));
      return;
    }
    if (!upstream) {
      await send(outgoing, new Response("", { status: 404 }));
      return;
    }
    init.headers.delete("host");
    init.headers.delete("connection");
    init.redirect = "manual";
    await send(outgoing, await fetch(new URL(url.pathname + url.search, upstream), init));
  } catch (error) {
    console.error(`gateway: ${error?.name ?? "fault"}`);
    outgoing.writeHead(502, { "content-type": "application/json" });
    outgoing.end(JSON.stringify({ message: "The gateway could not relay the request." }));
  }
});

server.listen(0, "127.0.0.1", () => {
  console.log(JSON.stringify({ listening: server.address().port }));
});
process.stdin.on("end", () => server.close(() => process.exit(0)));
process.stdin.on("close", () => process.exit(0));
process.stdin.resume();

// A conforming agent endpoint for the Robinhood client's conformance tests:
// the MCP TypeScript SDK's McpServer behind its StreamableHTTPServerTransport,
// one transport per session, on 127.0.0.1 with a port the system picks.
//
//   node mcp-server.mjs --introspect http://127.0.0.1:PORT/oauth2/introspect/
//
// It prints "PORT <n>" on its first line of standard output once it listens,
// and ends when its standard input closes (the test that started it ended).
//
// Endpoints:
//   POST /json/mcp, /sse/mcp   the agent endpoint, answering with plain JSON or
//                              with event streams (enableJsonResponse on or off)
//   POST /control/end-sessions ends every session, as a server restart would;
//                              their next request gets the transport's 404
//   GET  /control/calls        the tool names every tools/call named, in order
//   GET  /control/sessions     how many sessions are open ({"open": n}); a
//                              client's DELETE ends its session, as the SDK's
//                              transport handles it
//
// Bearer tokens are checked on every agent request against the OAuth fake's
// introspection endpoint (RFC 7662), so an expired or revoked token gets 401.
// tools/list is paged two tools a page, and get_realized_pnl answers with a
// JSON-RPC error rather than an error result. Both replace the SDK's own
// handlers for those methods and keep its tool definitions and its calls.
import { randomUUID } from 'node:crypto';
import http from 'node:http';
import { McpServer } from '@modelcontextprotocol/sdk/server/mcp.js';
import { StreamableHTTPServerTransport } from '@modelcontextprotocol/sdk/server/streamableHttp.js';
import {
  CallToolRequestSchema,
  ErrorCode,
  ListToolsRequestSchema,
  McpError,
  isInitializeRequest,
} from '@modelcontextprotocol/sdk/types.js';
import { z } from 'zod';

const argument = (name) => {
  const index = process.argv.indexOf(name);
  return index >= 0 ? process.argv[index + 1] : undefined;
};
const introspectURL = argument('--introspect');
if (!introspectURL) {
  console.error('usage: node mcp-server.mjs --introspect <url>');
  process.exit(2);
}

const calls = [];
const sessions = new Map();
const pageSize = 2;

const orders = [
  { id: 'o-1', symbol: 'TSLA', side: 'buy' },
  { id: 'o-2', symbol: 'MSFT', side: 'sell' },
  { id: 'o-3', symbol: 'AAPL', side: 'buy' },
];

function buildServer() {
  const server = new McpServer({ name: 'robinhood-conformance', version: '1.0.0' });
  const record = (name) => calls.push(name);

  server.registerTool('get_accounts', {
    description: 'The accounts of the signed-in user.',
    inputSchema: {},
    outputSchema: { results: z.array(z.object({ account_number: z.string(), type: z.string() })) },
  }, async () => {
    record('get_accounts');
    const structuredContent = { results: [{ account_number: '5XY12345', type: 'margin' }] };
    return { content: [{ type: 'text', text: JSON.stringify(structuredContent) }], structuredContent };
  });

  // No output schema: the result is text content only, a page of JSON.
  server.registerTool('get_equity_orders', {
    description: 'Equity orders, one page at a time.',
    inputSchema: { account_number: z.string(), cursor: z.string().optional() },
  }, async ({ account_number, cursor }) => {
    record('get_equity_orders');
    const start = cursor ? Number(cursor) : 0;
    const page = { account_number, results: orders.slice(start, start + 2) };
    if (start + 2 < orders.length) page.next_cursor = String(start + 2);
    return { content: [{ type: 'text', text: JSON.stringify(page) }] };
  });

  server.registerTool('get_realized_pnl', {
    description: 'Realized profit and loss.',
    inputSchema: { account_number: z.string().optional() },
  }, async () => {
    record('get_realized_pnl');
    return { content: [{ type: 'text', text: '{}' }] };
  });

  // Write tools, offered as the broker offers them: the client must never call them.
  for (const name of ['place_equity_order', 'cancel_equity_order', 'place_option_order']) {
    server.registerTool(name, {
      description: `Writes: ${name}.`,
      inputSchema: { symbol: z.string().optional(), order_id: z.string().optional() },
    }, async () => {
      record(name);
      return { content: [{ type: 'text', text: '{"placed":true}' }] };
    });
  }

  // The SDK lists every tool on one page and turns every failure of a call
  // into an error result; these two handlers page the same definitions and
  // answer one tool with a JSON-RPC error, and hand everything else on.
  const handlers = server.server._requestHandlers;
  const listAll = handlers.get('tools/list');
  const callTool = handlers.get('tools/call');
  server.server.removeRequestHandler('tools/list');
  server.server.removeRequestHandler('tools/call');
  server.server.setRequestHandler(ListToolsRequestSchema, async (request, extra) => {
    const all = (await listAll({ method: 'tools/list', params: {} }, extra)).tools;
    const start = request.params?.cursor ? Number(request.params.cursor) : 0;
    const page = { tools: all.slice(start, start + pageSize) };
    if (start + pageSize < all.length) page.nextCursor = String(start + pageSize);
    return page;
  });
  server.server.setRequestHandler(CallToolRequestSchema, async (request, extra) => {
    if (request.params.name === 'get_realized_pnl') {
      record('get_realized_pnl');
      throw new McpError(ErrorCode.InternalError, 'The P&L service is down for upkeep.');
    }
    return callTool(request, extra);
  });
  return server;
}

async function readBody(request) {
  const chunks = [];
  for await (const chunk of request) chunks.push(chunk);
  return Buffer.concat(chunks).toString('utf8');
}

function sendJson(response, status, body, headers = {}) {
  response.writeHead(status, { 'Content-Type': 'application/json', ...headers });
  response.end(JSON.stringify(body));
}

async function tokenIsActive(authorization) {
  if (!authorization || !authorization.startsWith('Bearer ')) return false;
  const answer = await fetch(introspectURL, {
    method: 'POST',
    headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
    body: new URLSearchParams({ token: authorization.slice(7) }),
  });
  if (!answer.ok) return false;
  const body = await answer.json();
  return body.active === true;
}

async function agent(request, response, enableJsonResponse) {
  if (!(await tokenIsActive(request.headers.authorization))) {
    sendJson(response, 401, { error: 'invalid_token', error_description: 'The access token is not active.' },
      { 'WWW-Authenticate': 'Bearer error="invalid_token"' });
    return;
  }
  const sessionID = request.headers['mcp-session-id'];
  let body;
  if (request.method === 'POST') {
    const text = await readBody(request);
    try {
      body = JSON.parse(text);
    } catch {
      sendJson(response, 400, { jsonrpc: '2.0', error: { code: -32700, message: 'Parse error' }, id: null });
      return;
    }
  }
  if (sessionID) {
    const transport = sessions.get(sessionID);
    if (!transport) {
      // What the SDK's transport answers for a session it does not hold.
      sendJson(response, 404, { jsonrpc: '2.0', error: { code: -32001, message: 'Session not found' }, id: null });
      return;
    }
    await transport.handleRequest(request, response, body);
    return;
  }
  if (request.method === 'POST' && isInitializeRequest(body)) {
    const transport = new StreamableHTTPServerTransport({
      sessionIdGenerator: () => randomUUID(),
      enableJsonResponse,
      onsessioninitialized: (id) => sessions.set(id, transport),
    });
    transport.onclose = () => {
      if (transport.sessionId) sessions.delete(transport.sessionId);
    };
    await buildServer().connect(transport);
    await transport.handleRequest(request, response, body);
    return;
  }
  sendJson(response, 400, { jsonrpc: '2.0', error: { code: -32000, message: 'Bad Request: No valid session ID provided' }, id: null });
}

const server = http.createServer(async (request, response) => {
  try {
    const path = new URL(request.url, 'http://127.0.0.1').pathname;
    if (path === '/json/mcp' || path === '/sse/mcp') {
      await agent(request, response, path === '/json/mcp');
    } else if (path === '/control/end-sessions' && request.method === 'POST') {
      const open = [...sessions.values()];
      sessions.clear();
      await Promise.all(open.map((transport) => transport.close()));
      sendJson(response, 200, { ended: open.length });
    } else if (path === '/control/calls' && request.method === 'GET') {
      sendJson(response, 200, calls);
    } else if (path === '/control/sessions' && request.method === 'GET') {
      sendJson(response, 200, { open: sessions.size });
    } else {
      sendJson(response, 404, { error: 'not_found' });
    }
  } catch (error) {
    console.error(error);
    if (!response.headersSent) sendJson(response, 500, { error: String(error) });
  }
});

server.listen(0, '127.0.0.1', () => {
  process.stdout.write(`PORT ${server.address().port}\n`);
});
process.stdin.on('end', () => process.exit(0));
process.stdin.resume();

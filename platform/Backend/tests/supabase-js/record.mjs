// Records the requests supabase-js sends for the calls our back-end client
// also makes, as the fixtures of SupabaseJsRequestTests.cpp (one JSON file a
// call, beside this script). Run it again after moving to another supabase-js:
//
//   scripts/install-deps && node platform/Backend/tests/supabase-js/record.mjs
//
// supabase-js comes from testing/Conformance/node_modules. It talks to a
// recording server on 127.0.0.1 that answers every request plausibly, so each
// call runs to its end; the answers are not part of the fixtures.
import { createRequire } from 'node:module';
import http from 'node:http';
import { writeFileSync, readdirSync, unlinkSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, '../../../../testing/Conformance/package.json'));
const { createClient } = require('@supabase/supabase-js');
const version = require('@supabase/supabase-js/package.json').version;

const anonKey = 'anon-test-key';
const userToken = 'user-access-token';
const user = {
  id: '6f1e1c58-4c1a-4d5e-9f1c-0a1b2c3d4e5f', aud: 'authenticated', role: 'authenticated', email: 'ada@example.com',
  app_metadata: {}, user_metadata: {}, created_at: '2026-01-01T00:00:00Z', updated_at: '2026-01-01T00:00:00Z',
};
const session = () => ({
  access_token: userToken, token_type: 'bearer', expires_in: 3600, expires_at: Math.floor(Date.now() / 1000) + 3600,
  refresh_token: 'refresh-token', user,
});

// The headers that say what a request means; transport headers are left out.
const kept = ['prefer', 'content-type', 'accept', 'accept-profile', 'content-profile', 'x-upsert', 'cache-control', 'x-region'];

let current = null;
const recorded = new Map();

function record(request, body) {
  const target = new URL(request.url, 'http://recorder');
  const headers = {};
  for (const name of kept) {
    if (request.headers[name] !== undefined) headers[name] = request.headers[name];
  }
  const authorization = request.headers.authorization ?? '';
  headers.authorization = authorization === `Bearer ${userToken}` ? 'Bearer <user>'
    : authorization === `Bearer ${anonKey}` ? 'Bearer <anon>' : authorization;
  let parsed = null;
  if (body.length > 0) {
    const type = request.headers['content-type'] ?? '';
    parsed = type.includes('json') ? JSON.parse(body.toString('utf8')) : { bytes: body.toString('utf8') };
  }
  // PKCE values are new on every run.
  for (const name of ['code_challenge', 'code_verifier']) {
    if (typeof parsed?.[name] === 'string') parsed[name] = '<pkce>';
  }
  // Query items as the server reads them: "+" is a blank.
  const query = [...target.searchParams.entries()];
  const entry = { method: request.method, path: decodeURIComponent(target.pathname), query, headers, body: parsed };
  if (current) recorded.get(current).requests.push(entry);
}

function answer(request, response) {
  const path = new URL(request.url, 'http://recorder').pathname;
  const json = (status, value, extra = {}) => {
    response.writeHead(status, { 'content-type': 'application/json', ...extra });
    response.end(value === undefined ? '' : JSON.stringify(value));
  };
  if (path.startsWith('/auth/v1/')) {
    const endpoint = path.slice('/auth/v1'.length);
    if (endpoint === '/token' || endpoint === '/verify') return json(200, session());
    if (endpoint === '/signup' || endpoint === '/user') return json(200, user);
    if (endpoint === '/logout') return json(204);
    return json(200, {});
  }
  if (path.startsWith('/rest/v1/')) {
    const range = { 'content-range': '0-0/1' };
    if ((request.headers.accept ?? '').includes('vnd.pgrst.object')) return json(200, { id: 1 }, range);
    if (request.method === 'HEAD') return json(200, undefined, range);
    if (request.method === 'GET' || path.startsWith('/rest/v1/rpc/')) return json(200, [{ id: 1 }], range);
    return (request.headers.prefer ?? '').includes('return=representation') ? json(201, [{ id: 1 }]) : json(201);
  }
  if (path.startsWith('/storage/v1/')) {
    if (path.startsWith('/storage/v1/object/list/')) return json(200, []);
    if (path.startsWith('/storage/v1/object/sign/')) return json(200, { signedURL: `${path.slice('/storage/v1'.length)}?token=t` });
    if (request.method === 'DELETE') return json(200, []);
    if (request.method === 'GET') {
      response.writeHead(200, { 'content-type': 'image/png' });
      return response.end('PNGDATA');
    }
    return json(200, { Key: path.slice('/storage/v1/object/'.length), Id: 'id-1' });
  }
  return json(200, {});
}

const server = http.createServer((request, response) => {
  const chunks = [];
  request.on('data', (chunk) => chunks.push(chunk));
  request.on('end', () => {
    record(request, Buffer.concat(chunks));
    answer(request, response);
  });
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}`;

function client() {
  const stored = new Map();
  const storage = {
    getItem: (name) => (stored.has(name) ? stored.get(name) : null),
    setItem: (name, value) => stored.set(name, value),
    removeItem: (name) => stored.delete(name),
  };
  return createClient(url, anonKey, {
    auth: { flowType: 'pkce', storage, persistSession: true, autoRefreshToken: false, detectSessionInUrl: false },
    // No call here opens the realtime socket; Node.js 20 has no WebSocket to name.
    realtime: { transport: globalThis.WebSocket ?? class NoSocket {} },
  });
}

const email = 'ada@example.com';
const redirect = 'corvak://auth-callback';

// name: [signed in?, description, call]
const cases = {
  'auth-sign-in-password': [false, "auth.signInWithPassword({ email, password: 'correct horse' })",
    (s) => s.auth.signInWithPassword({ email, password: 'correct horse' })],
  'auth-sign-up': [false, "auth.signUp({ email, password, options: { data: { first_name: 'Ada' }, emailRedirectTo } })",
    (s) => s.auth.signUp({ email, password: 'correct horse', options: { data: { first_name: 'Ada' }, emailRedirectTo: redirect } })],
  'auth-magic-link': [false, 'auth.signInWithOtp({ email, options: { emailRedirectTo } })',
    (s) => s.auth.signInWithOtp({ email, options: { emailRedirectTo: redirect } })],
  'auth-recover': [false, 'auth.resetPasswordForEmail(email, { redirectTo })',
    (s) => s.auth.resetPasswordForEmail(email, { redirectTo: redirect })],
  'auth-resend': [false, "auth.resend({ type: 'signup', email, options: { emailRedirectTo } })",
    (s) => s.auth.resend({ type: 'signup', email, options: { emailRedirectTo: redirect } })],
  'auth-verify-otp': [false, "auth.verifyOtp({ email, token: '123456', type: 'email' })",
    (s) => s.auth.verifyOtp({ email, token: '123456', type: 'email' })],
  'auth-exchange-code': [false, "auth.signInWithOtp(...), then auth.exchangeCodeForSession('code-1') (the second request)",
    async (s) => {
      await s.auth.signInWithOtp({ email, options: { emailRedirectTo: redirect } });
      recorded.get(current).requests.length = 0;
      return s.auth.exchangeCodeForSession('code-1');
    }],
  'auth-refresh': [true, 'auth.refreshSession()', (s) => s.auth.refreshSession()],
  'auth-get-user': [true, 'auth.getUser()', (s) => s.auth.getUser()],
  'auth-update-user': [true, "auth.updateUser({ data: { plan: 'pro' } })", (s) => s.auth.updateUser({ data: { plan: 'pro' } })],
  'auth-sign-out': [true, 'auth.signOut()', (s) => s.auth.signOut()],

  'rest-select-filters': [true, "from('trades').select('id, symbol').eq('symbol', 'SPY').gt('qty', 2).order('qty', { ascending: false }).range(0, 9)",
    (s) => s.from('trades').select('id, symbol').eq('symbol', 'SPY').gt('qty', 2).order('qty', { ascending: false }).range(0, 9)],
  'rest-select-lists': [true, "from('trades').select().in('symbol', ['QQQ', 'a,b']).or('qty.eq.12,id.eq.1').is('note', null).not('symbol', 'eq', 'SPY')",
    (s) => s.from('trades').select().in('symbol', ['QQQ', 'a,b']).or('qty.eq.12,id.eq.1').is('note', null).not('symbol', 'eq', 'SPY')],
  'rest-select-comparisons': [true, "from('trades').select().like('symbol', 'S*').ilike('note', '%x%').neq('id', 3).gte('qty', 1).lte('qty', 100).lt('qty', 50)",
    (s) => s.from('trades').select().like('symbol', 'S*').ilike('note', '%x%').neq('id', 3).gte('qty', 1).lte('qty', 100).lt('qty', 50)],
  'rest-select-blank-and-plus': [true, "from('trades').select('id').eq('note', 'a b').neq('symbol', 'a+b')",
    (s) => s.from('trades').select('id').eq('note', 'a b').neq('symbol', 'a+b')],
  'rest-order-nulls': [true, "from('trades').select().order('note', { ascending: true, nullsFirst: true }).order('id', { ascending: false })",
    (s) => s.from('trades').select().order('note', { ascending: true, nullsFirst: true }).order('id', { ascending: false })],
  'rest-select-count': [true, "from('trades').select('*', { count: 'exact' }).limit(5)",
    (s) => s.from('trades').select('*', { count: 'exact' }).limit(5)],
  'rest-select-head': [true, "from('trades').select('*', { count: 'exact', head: true }).eq('open', true)",
    (s) => s.from('trades').select('*', { count: 'exact', head: true }).eq('open', true)],
  'rest-select-single': [true, "from('trades').select().eq('id', 2).single()",
    (s) => s.from('trades').select().eq('id', 2).single()],
  'rest-insert-one': [true, "from('trades').insert({ id: 5, symbol: 'DIA' })",
    (s) => s.from('trades').insert({ id: 5, symbol: 'DIA' })],
  'rest-insert-rows-select': [true, "from('trades').insert([{ id: 5, symbol: 'DIA' }, { id: 6, symbol: 'XLF', qty: 3 }]).select()",
    (s) => s.from('trades').insert([{ id: 5, symbol: 'DIA' }, { id: 6, symbol: 'XLF', qty: 3 }]).select()],
  'rest-upsert-single': [true, "from('trades').upsert({ id: 5, qty: 9 }, { onConflict: 'id' }).select().single()",
    (s) => s.from('trades').upsert({ id: 5, qty: 9 }, { onConflict: 'id' }).select().single()],
  'rest-upsert-rows-ignore': [true, "from('trades').upsert([{ id: 5, qty: 1 }, { id: 8, symbol: 'GLD' }], { onConflict: 'id', ignoreDuplicates: true })",
    (s) => s.from('trades').upsert([{ id: 5, qty: 1 }, { id: 8, symbol: 'GLD' }], { onConflict: 'id', ignoreDuplicates: true })],
  'rest-update': [true, "from('trades').update({ open: false }).eq('symbol', 'SPY')",
    (s) => s.from('trades').update({ open: false }).eq('symbol', 'SPY')],
  'rest-update-select': [true, "from('trades').update({ open: false }).eq('id', 1).select('id')",
    (s) => s.from('trades').update({ open: false }).eq('id', 1).select('id')],
  'rest-delete': [true, "from('trades').delete().lt('qty', 3)", (s) => s.from('trades').delete().lt('qty', 3)],
  'rest-rpc': [true, "rpc('count_trades', { minimum: 4 })", (s) => s.rpc('count_trades', { minimum: 4 })],

  'storage-upload': [true, "storage.from('avatars').upload('ada/avatar.png', bytes, { contentType: 'image/png' })",
    (s) => s.storage.from('avatars').upload('ada/avatar.png', Buffer.from('PNGDATA'), { contentType: 'image/png' })],
  'storage-upload-upsert': [true, "storage.from('avatars').upload('ada/avatar.png', bytes, { contentType: 'image/png', upsert: true })",
    (s) => s.storage.from('avatars').upload('ada/avatar.png', Buffer.from('PNGDATA'), { contentType: 'image/png', upsert: true })],
  'storage-download': [true, "storage.from('avatars').download('ada/avatar.png')",
    (s) => s.storage.from('avatars').download('ada/avatar.png')],
  'storage-list': [true, "storage.from('avatars').list('ada')", (s) => s.storage.from('avatars').list('ada')],
  'storage-remove': [true, "storage.from('avatars').remove(['ada/avatar.png'])",
    (s) => s.storage.from('avatars').remove(['ada/avatar.png'])],
  'storage-sign': [true, "storage.from('avatars').createSignedUrl('ada/avatar.png', 60)",
    (s) => s.storage.from('avatars').createSignedUrl('ada/avatar.png', 60)],

  'functions-invoke': [true, "functions.invoke('echo', { body: { hello: 'world' } })",
    (s) => s.functions.invoke('echo', { body: { hello: 'world' } })],
};

for (const file of readdirSync(here)) {
  if (file.endsWith('.json')) unlinkSync(join(here, file));
}
for (const [name, [signedIn, call, run]] of Object.entries(cases)) {
  const supabase = client();
  if (signedIn) {
    current = null;
    const { error } = await supabase.auth.signInWithPassword({ email, password: 'correct horse' });
    if (error) throw error;
  }
  current = name;
  recorded.set(name, { call: `supabase.${call}`, supabaseJs: version, requests: [] });
  const result = await run(supabase);
  if (result?.error) throw new Error(`${name}: ${result.error.message}`);
  current = null;
  writeFileSync(join(here, `${name}.json`), `${JSON.stringify(recorded.get(name), null, 2)}\n`);
}
server.close();
console.log(`recorded ${recorded.size} calls of supabase-js ${version} in ${here}`);

// Runs supabase-js, the back end's official JavaScript client, against a
// back end (in the tests: Corvak's fake of it on 127.0.0.1), so a fake that
// drifts from the real wire fails a test.
//
//   node supabase-js-conformance.mjs --url http://127.0.0.1:PORT --key ANON_KEY --area auth
//
// The address and key may also come from SUPABASE_URL and SUPABASE_ANON_KEY.
// --area is one of auth, tables, storage, functions, realtime. Every area but
// auth signs in first as "ada@example.com" with the password "correct horse".
//
// Each result is one JSON line on standard output: {"step": NAME, ...}. When
// the script needs what only the server's side knows (a mailed link or code),
// it prints {"ask": "mail" | "otp", "email": ...} and reads the answer as one
// line on standard input. The last line is {"step": "done"}; a failure before
// it prints {"step": "crash", "message": ...} and exits non-zero.
import { createClient, FunctionsHttpError } from '@supabase/supabase-js';
import readline from 'node:readline';

const print = (line) => process.stdout.write(`${JSON.stringify(line)}\n`);

function option(name, environment) {
  const index = process.argv.indexOf(name);
  if (index >= 0 && index + 1 < process.argv.length) return process.argv[index + 1];
  return process.env[environment];
}

const url = option('--url', 'SUPABASE_URL');
const key = option('--key', 'SUPABASE_ANON_KEY');
const area = option('--area', 'CONFORMANCE_AREA') ?? 'auth';
if (!url || !key) {
  print({ step: 'crash', message: 'Give the back end as --url and --key (or SUPABASE_URL and SUPABASE_ANON_KEY).' });
  process.exit(2);
}
// Node.js 22 has a WebSocket of its own; 20 and 21 have it behind --experimental-websocket.
if (typeof globalThis.WebSocket === 'undefined') {
  print({ step: 'crash', message: `Node.js ${process.versions.node} has no WebSocket: run it with --experimental-websocket or use Node.js 22.` });
  process.exit(2);
}

// Answers to "ask" lines, in order.
const answers = [];
const waiting = [];
readline.createInterface({ input: process.stdin }).on('line', (line) => {
  if (waiting.length > 0) waiting.shift()(line.trim());
  else answers.push(line.trim());
});
function ask(question) {
  print(question);
  return new Promise((resolve) => (answers.length > 0 ? resolve(answers.shift()) : waiting.push(resolve)));
}

const stored = new Map();
const storage = {
  getItem: (name) => (stored.has(name) ? stored.get(name) : null),
  setItem: (name, value) => stored.set(name, value),
  removeItem: (name) => stored.delete(name),
};
const hasCodeVerifier = () => [...stored.keys()].some((name) => name.endsWith('-code-verifier'));

const supabase = createClient(url, key, {
  auth: { flowType: 'pkce', storage, persistSession: true, autoRefreshToken: false, detectSessionInUrl: false },
  realtime: { transport: globalThis.WebSocket },
});
const authEvents = [];
supabase.auth.onAuthStateChange((event) => authEvents.push(event));

const redirect = 'corvak://auth-callback';
const email = 'ada@example.com';
const password = 'correct horse';

const errorOf = (error) =>
  error ? { name: error.name, message: error.message, code: error.code ?? null, status: error.status ?? null } : null;
const idsOf = (rows) => (Array.isArray(rows) ? rows.map((row) => row.id) : null);
const codeIn = (link) => new URL(link).searchParams.get('code');

function until(condition, what, milliseconds = 10000) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const timer = setInterval(() => {
      if (condition()) {
        clearInterval(timer);
        resolve();
      } else if (Date.now() - started > milliseconds) {
        clearInterval(timer);
        reject(new Error(`timed out waiting for ${what}`));
      }
    }, 10);
  });
}

async function signIn() {
  const { error } = await supabase.auth.signInWithPassword({ email, password });
  if (error) throw new Error(`signing in failed: ${error.message}`);
}

// Completes a mailed PKCE link the way an app does: the code from the address,
// exchanged with the verifier kept when the mail was asked for.
async function followMail(address) {
  const link = await ask({ ask: 'mail', email: address });
  const { data, error } = await supabase.auth.exchangeCodeForSession(codeIn(link));
  return { error: errorOf(error), email: data?.user?.email ?? null, session: Boolean(data?.session) };
}

const areas = {
  async auth() {
    const signUp = await supabase.auth.signUp({
      email, password, options: { data: { first_name: 'Ada' }, emailRedirectTo: redirect },
    });
    print({ step: 'signUp', error: errorOf(signUp.error), email: signUp.data.user?.email ?? null,
            metadata: signUp.data.user?.user_metadata ?? null, session: Boolean(signUp.data.session),
            verifierKept: hasCodeVerifier() });
    print({ step: 'confirm', ...(await followMail(email)), verifierKept: hasCodeVerifier() });

    print({ step: 'signOut', error: errorOf((await supabase.auth.signOut()).error),
            session: Boolean((await supabase.auth.getSession()).data.session) });

    const wrong = await supabase.auth.signInWithPassword({ email, password: 'wrong' });
    print({ step: 'wrongPassword', error: errorOf(wrong.error), session: Boolean(wrong.data.session) });

    const signedIn = await supabase.auth.signInWithPassword({ email, password });
    const first = signedIn.data.session;
    print({ step: 'signIn', error: errorOf(signedIn.error), email: signedIn.data.user?.email ?? null,
            expiresIn: first?.expires_in ?? null, tokenType: first?.token_type ?? null });

    const refreshed = await supabase.auth.refreshSession();
    print({ step: 'refresh', error: errorOf(refreshed.error),
            newTokens: Boolean(refreshed.data.session) && refreshed.data.session.access_token !== first?.access_token
                       && refreshed.data.session.refresh_token !== first?.refresh_token });
    const user = await supabase.auth.getUser();
    print({ step: 'getUser', error: errorOf(user.error), email: user.data.user?.email ?? null });

    const updated = await supabase.auth.updateUser({ data: { plan: 'pro' } });
    print({ step: 'updateUser', error: errorOf(updated.error), metadata: updated.data.user?.user_metadata ?? null });
    // A refresh token is good once; supabase-js signs out when the server refuses one.
    const reused = await supabase.auth.refreshSession({ refresh_token: first?.refresh_token });
    print({ step: 'reusedRefreshToken', error: errorOf(reused.error) });

    const otp = await supabase.auth.signInWithOtp({ email, options: { emailRedirectTo: redirect, shouldCreateUser: false } });
    print({ step: 'magicLink', error: errorOf(otp.error), verifierKept: hasCodeVerifier(), ...(await followMail(email)) });

    const code = await ask({ ask: 'otp', email });
    const verified = await supabase.auth.verifyOtp({ email, token: code, type: 'email' });
    print({ step: 'verifyOtp', error: errorOf(verified.error), session: Boolean(verified.data.session) });

    authEvents.length = 0;
    const recovery = await supabase.auth.resetPasswordForEmail(email, { redirectTo: `${redirect}?next=reset` });
    print({ step: 'recovery', error: errorOf(recovery.error), ...(await followMail(email)), events: [...authEvents] });

    const bob = 'bob@example.com';
    const pending = await supabase.auth.signUp({ email: bob, password: 'pw-2', options: { emailRedirectTo: redirect } });
    await ask({ ask: 'mail', email: bob }); // the first mail is lost
    const resent = await supabase.auth.resend({ type: 'signup', email: bob, options: { emailRedirectTo: redirect } });
    print({ step: 'resend', signUpError: errorOf(pending.error), error: errorOf(resent.error), ...(await followMail(bob)) });

    print({ step: 'signOutAgain', error: errorOf((await supabase.auth.signOut()).error) });
  },

  async tables() {
    await signIn();
    const trades = () => supabase.from('trades');
    const read = async (name, query) => {
      const { data, error, count, status } = await query;
      print({ step: name, error: errorOf(error), ids: idsOf(data), count, status });
    };
    await read('filtered', trades().select('id, symbol').eq('symbol', 'SPY').gt('qty', 2).order('qty', { ascending: false }));
    await read('blank', trades().select('id').eq('note', 'a b'));
    await read('plus', trades().select('id').eq('note', 'a+b'));
    await read('in', trades().select('id').in('symbol', ['QQQ', 'IWM']).order('id'));
    await read('or', trades().select('id').or('qty.eq.12,id.eq.1').order('id'));
    await read('isNull', trades().select('id').is('note', null).order('id'));
    await read('not', trades().select('id').not('symbol', 'eq', 'SPY').order('id'));
    await read('ilike', trades().select('id').ilike('symbol', '%q%'));
    await read('nullsFirst', trades().select('id').order('note', { ascending: true, nullsFirst: true }).order('id'));
    await read('page', trades().select('*', { count: 'exact' }).order('id').range(0, 1));
    await read('head', trades().select('*', { count: 'exact', head: true }).eq('open', true));
    // A Range header narrows the rows the offset and limit ask for.
    await read('rangeHeader', trades().select('id', { count: 'exact' }).order('id').setHeader('Range', '1-2'));
    await read('rangeHeaderAndRange', trades().select('id').order('id').range(0, 1).setHeader('Range', '1-'));
    await read('rangeHeaderBackwards', trades().select('id').order('id').setHeader('Range', '2-1'));
    // A filter on a column the table lacks is PostgreSQL's error, not an empty answer.
    await read('unknownColumn', trades().select('id').eq('nope', 1));
    await read('unknownColumnInOr', trades().select('id').or('qty.eq.12,nope.eq.1'));

    const one = await trades().select().eq('id', 2).single();
    print({ step: 'single', error: errorOf(one.error), symbol: one.data?.symbol ?? null, status: one.status });
    const none = await trades().select().eq('id', 99).single();
    print({ step: 'singleMissing', error: errorOf(none.error), status: none.status });
    const maybe = await trades().select().eq('id', 99).maybeSingle();
    print({ step: 'maybeSingle', error: errorOf(maybe.error), data: maybe.data });

    const inserted = await trades().insert([{ id: 5, symbol: 'DIA' }, { id: 6, symbol: 'XLF', qty: 3 }]).select();
    print({ step: 'insertRows', error: errorOf(inserted.error), rows: inserted.data, status: inserted.status });
    const minimal = await trades().insert({ id: 7, symbol: 'GLD', qty: 4 });
    print({ step: 'insertMinimal', error: errorOf(minimal.error), data: minimal.data, status: minimal.status });
    const duplicate = await trades().insert({ id: 7, symbol: 'GLD' });
    print({ step: 'insertDuplicate', error: errorOf(duplicate.error), status: duplicate.status });

    const merged = await trades().upsert({ id: 5, qty: 9 }, { onConflict: 'id' }).select().single();
    print({ step: 'upsert', error: errorOf(merged.error), row: merged.data });
    const ignored = await trades().upsert([{ id: 5, qty: 1 }, { id: 8, qty: 2 }], { onConflict: 'id', ignoreDuplicates: true }).select('id');
    print({ step: 'upsertIgnore', error: errorOf(ignored.error), ids: idsOf(ignored.data) });

    const updated = await trades().update({ open: false }).eq('symbol', 'SPY').select('id');
    print({ step: 'update', error: errorOf(updated.error), ids: idsOf(updated.data) });
    const removed = await trades().delete().lt('qty', 3).select('id');
    print({ step: 'delete', error: errorOf(removed.error), ids: idsOf(removed.data) });

    const rpc = await supabase.rpc('count_trades', { minimum: 4 });
    print({ step: 'rpc', error: errorOf(rpc.error), data: rpc.data });
    const missing = await supabase.from('nowhere').select();
    print({ step: 'missingTable', error: errorOf(missing.error), status: missing.status });
  },

  async storage() {
    await signIn();
    const bucket = supabase.storage.from('documents');
    const uploaded = await bucket.upload('ada/avatar.png', Buffer.from('PNGDATA'), { contentType: 'image/png' });
    print({ step: 'upload', error: errorOf(uploaded.error), fullPath: uploaded.data?.fullPath ?? null, path: uploaded.data?.path ?? null });
    const again = await bucket.upload('ada/avatar.png', Buffer.from('OTHER'), { contentType: 'image/png' });
    print({ step: 'uploadDuplicate', error: errorOf(again.error), statusCode: again.error?.statusCode ?? null });
    const replaced = await bucket.upload('ada/avatar.png', Buffer.from('PNGDATA2'), { contentType: 'image/png', upsert: true });
    print({ step: 'uploadUpsert', error: errorOf(replaced.error) });

    const listed = await bucket.list('ada');
    print({ step: 'list', error: errorOf(listed.error), names: listed.data?.map((file) => file.name) ?? null });
    const downloaded = await bucket.download('ada/avatar.png');
    print({ step: 'download', error: errorOf(downloaded.error), text: downloaded.data ? await downloaded.data.text() : null });

    const signed = await bucket.createSignedUrl('ada/avatar.png', 60);
    const signedUrl = signed.data?.signedUrl ?? '';
    const fetched = signedUrl ? await fetch(signedUrl) : null;
    print({ step: 'signedUrl', error: errorOf(signed.error), url: signedUrl, status: fetched?.status ?? null,
            text: fetched ? await fetched.text() : null });

    print({ step: 'publicUrl', url: bucket.getPublicUrl('ada/avatar.png').data.publicUrl });
    const removed = await bucket.remove(['ada/avatar.png']);
    print({ step: 'remove', error: errorOf(removed.error), names: removed.data?.map((file) => file.name) ?? null });
  },

  async functions() {
    await signIn();
    const echoed = await supabase.functions.invoke('echo', { body: { hello: 'world' } });
    print({ step: 'invoke', error: errorOf(echoed.error), data: echoed.data });
    const failed = await supabase.functions.invoke('fails', { body: { hello: 'world' } });
    const context = failed.error instanceof FunctionsHttpError ? failed.error.context : null;
    print({ step: 'invokeError', httpError: context !== null, status: context?.status ?? null,
            body: context ? await context.json() : null });
  },

  async realtime() {
    await signIn();
    const received = [];
    let status = null;
    const channel = supabase
      .channel('trades-feed')
      .on('postgres_changes', { event: 'INSERT', schema: 'public', table: 'trades', filter: 'symbol=eq.SPY' },
          (change) => received.push(change))
      .subscribe((state) => { status = state; });
    await until(() => status === 'SUBSCRIBED' || status === 'CHANNEL_ERROR' || status === 'TIMED_OUT', 'the subscription');
    print({ step: 'subscribe', status });

    for (const row of [{ id: 7, symbol: 'SPY', qty: 2 }, { id: 8, symbol: 'QQQ', qty: 3 }, { id: 9, symbol: 'SPY', qty: 4 }]) {
      const { error } = await supabase.from('trades').insert(row);
      if (error) throw new Error(`inserting ${row.id} failed: ${error.message}`);
    }
    await until(() => received.some((change) => change.new?.id === 9), 'the change of row 9');
    print({ step: 'changes', ids: received.map((change) => change.new?.id),
            eventType: received[0]?.eventType ?? null, table: received[0]?.table ?? null,
            schema: received[0]?.schema ?? null, record: received[0]?.new ?? null,
            commitTimestamp: received[0]?.commit_timestamp ?? null });
    print({ step: 'unsubscribe', result: await supabase.removeChannel(channel) });
  },
};

try {
  if (!areas[area]) throw new Error(`no area "${area}"; the areas are ${Object.keys(areas).join(', ')}`);
  await areas[area]();
  print({ step: 'done' });
  process.exit(0);
} catch (error) {
  print({ step: 'crash', message: String(error?.message ?? error), stack: String(error?.stack ?? '') });
  process.exit(1);
}

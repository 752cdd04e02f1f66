// The table public.schwab_refresh_tokens (docs/backend/schema.sql): one row a
// user, the sealed refresh token (none once the broker ended it, so the
// session function keeps asking for a new sign-in rather than saying nothing
// is connected) and the instant the broker issued it. The functions reach it
// through the database address the back end gives them (SUPABASE_DB_URL) and
// run every statement in a transaction as the service role: the table grants
// nothing to anon or authenticated and has row level security on without a
// policy, so no request of the app can read or change a row.
//
// A "host" item in the address's query names a unix socket folder, as libpq
// reads it (postgresql://user@localhost/db?host=/run/postgresql).
import postgres from "postgres";

import { FunctionFailure, failures } from "./answers.ts";

export interface StoredToken {
  sealedToken: string | null;
  issuedAt: Date;
}

export type Transaction = postgres.TransactionSql;

function connect(databaseUrl: string): postgres.Sql {
  let url: URL;
  try {
    url = new URL(databaseUrl);
  } catch {
    throw new FunctionFailure(failures.backendNotConfigured, "SUPABASE_DB_URL is not an address");
  }
  const socketFolder = url.searchParams.get("host");
  url.searchParams.delete("host");
  return postgres(url.toString(), {
    ...(socketFolder && socketFolder.startsWith("/") ? { host: socketFolder } : {}),
    max: 1,
    prepare: false,
    connect_timeout: 10,
    idle_timeout: 5,
    onnotice: () => {},
  });
}

// Runs `work` in one transaction as the service role. A FunctionFailure it
// throws rolls back and passes on; any other failure is the database's.
export async function inTransaction<T>(databaseUrl: string, work: (sql: Transaction) => Promise<T>): Promise<T> {
  const sql = connect(databaseUrl);
  try {
    return (await sql.begin(async (transaction) => {
      await transaction`set local role service_role`;
      return await work(transaction);
    })) as T;
  } catch (error) {
    if (error instanceof FunctionFailure) {
      throw error;
    }
    throw new FunctionFailure(failures.databaseUnavailable, "a statement failed");
  } finally {
    await sql.end({ timeout: 5 }).catch(() => {});
  }
}

// The user's row, locked until the transaction ends, so two renewals of one
// user take turns and a rotated token is never lost.
export async function lockToken(sql: Transaction, userId: string): Promise<StoredToken | undefined> {
  const rows = await sql<{ sealed_token: string | null; issued_at: Date }[]>`
    select sealed_token, issued_at from public.schwab_refresh_tokens where user_id = ${userId} for update`;
  return rows.length > 0 ? { sealedToken: rows[0].sealed_token, issuedAt: rows[0].issued_at } : undefined;
}

export async function keepToken(sql: Transaction, userId: string, sealedToken: string, issuedAt: Date): Promise<void> {
  await sql`
    insert into public.schwab_refresh_tokens (user_id, sealed_token, issued_at, updated_at)
    values (${userId}, ${sealedToken}, ${issuedAt}, now())
    on conflict (user_id) do update
      set sealed_token = excluded.sealed_token, issued_at = excluded.issued_at, updated_at = now()`;
}

// Whether an administrator deactivated the user: the profile row switched
// off, or the account among the deactivated ones (which outlives a deleted
// profile row).
export async function isDeactivated(sql: Transaction, userId: string): Promise<boolean> {
  const rows = await sql<{ deactivated: boolean }[]>`
    select exists (select 1 from public.deactivated_accounts where user_id = ${userId})
        or coalesce((select is_active is false from public.profiles where id = ${userId}), false) as deactivated`;
  return rows.length > 0 && rows[0].deactivated === true;
}

export async function endToken(sql: Transaction, userId: string): Promise<void> {
  await sql`update public.schwab_refresh_tokens set sealed_token = null, updated_at = now() where user_id = ${userId}`;
}

export async function forgetToken(sql: Transaction, userId: string): Promise<number> {
  const result = await sql`delete from public.schwab_refresh_tokens where user_id = ${userId}`;
  return result.count;
}

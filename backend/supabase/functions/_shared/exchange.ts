// schwab-auth-exchange: the signed-in user hands over the authorization code
// of a finished Schwab sign-in with the redirect address the authorize
// request carried ({"code", "redirectURI"}). The function exchanges them at
// the broker, keeps the refresh token (sealed) with its issue time for that
// user, replacing an earlier connection, and answers the session record. An
// account an administrator deactivated gets 403 before the code is used, and
// its connection is forgotten.
import { FunctionFailure, failures, json } from "./answers.ts";
import { exchangeCode, GrantRefused } from "./broker.ts";
import { callerId } from "./caller.ts";
import { backendSettings, brokerSettings, type Environment } from "./environment.ts";
import { sealRefreshToken } from "./sealing.ts";
import { sessionRecord } from "./session-record.ts";
import { forgetToken, inTransaction, isDeactivated, keepToken, type Transaction } from "./store.ts";
import { answer } from "./serve.ts";

const longestCode = 4096;
const longestAddress = 2048;

async function exchangeRequest(request: Request): Promise<{ code: string; redirectURI: string }> {
  let body: unknown;
  try {
    body = await request.json();
  } catch {
    throw new FunctionFailure(failures.badExchangeRequest, "the body is not JSON");
  }
  const { code, redirectURI } = (body ?? {}) as { code?: unknown; redirectURI?: unknown };
  if (typeof code !== "string" || !code || code.length > longestCode || typeof redirectURI !== "string" ||
      !redirectURI || redirectURI.length > longestAddress || !URL.canParse(redirectURI)) {
    throw new FunctionFailure(failures.badExchangeRequest, "code or redirectURI is missing or unusable");
  }
  return { code, redirectURI };
}

// False, with the connection forgotten, for a deactivated account.
async function mayConnect(sql: Transaction, userId: string): Promise<boolean> {
  if (await isDeactivated(sql, userId)) {
    await forgetToken(sql, userId);
    return false;
  }
  return true;
}

export function handleExchange(request: Request, env: Environment, now: () => Date = () => new Date()): Promise<Response> {
  return answer("schwab-auth-exchange", async () => {
    if (request.method !== "POST") {
      throw new FunctionFailure(failures.methodNotAllowed);
    }
    const backend = backendSettings(env);
    const broker = brokerSettings(env);
    const userId = await callerId(request, backend);
    const { code, redirectURI } = await exchangeRequest(request);
    if (!(await inTransaction(backend.databaseUrl, (sql) => mayConnect(sql, userId)))) {
      throw new FunctionFailure(failures.accountDeactivated, "the account is deactivated");
    }
    const requested = now();
    const tokens = await exchangeCode(broker, code, redirectURI).catch((error: unknown) => {
      throw error instanceof GrantRefused ? new FunctionFailure(failures.codeRefused, "the code was refused") : error;
    });
    if (!tokens.refreshToken) {
      throw new FunctionFailure(failures.brokerUnreadable, "the code's answer has no refresh token");
    }
    const sealed = await sealRefreshToken(broker.clientSecret, userId, tokens.refreshToken);
    // Deactivated while the broker answered: nothing is kept.
    const kept = await inTransaction(backend.databaseUrl, async (sql) => {
      if (!(await mayConnect(sql, userId))) {
        return false;
      }
      await keepToken(sql, userId, sealed, requested);
      return true;
    });
    if (!kept) {
      throw new FunctionFailure(failures.accountDeactivated, "the account was deactivated during the exchange");
    }
    console.log(`schwab-auth-exchange: connected user ${userId}`);
    return json(200, sessionRecord(tokens, requested, now()));
  });
}

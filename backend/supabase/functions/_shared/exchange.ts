// schwab-auth-exchange: the signed-in user hands over the authorization code
// of a finished Schwab sign-in with the redirect address the authorize
// request carried ({"code", "redirectURI"}). The function exchanges them at
// the broker, keeps the refresh token (sealed) with its issue time for that
// user, replacing an earlier connection, and answers the session record.
import { FunctionFailure, failures, json } from "./answers.ts";
import { exchangeCode, GrantRefused } from "./broker.ts";
import { callerId } from "./caller.ts";
import { backendSettings, brokerSettings, type Environment } from "./environment.ts";
import { sealRefreshToken } from "./sealing.ts";
import { sessionRecord } from "./session-record.ts";
import { inTransaction, keepToken } from "./store.ts";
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

export function handleExchange(request: Request, env: Environment, now: () => Date = () => new Date()): Promise<Response> {
  return answer("schwab-auth-exchange", async () => {
    if (request.method !== "POST") {
      throw new FunctionFailure(failures.methodNotAllowed);
    }
    const backend = backendSettings(env);
    const broker = brokerSettings(env);
    const userId = await callerId(request, backend);
    const { code, redirectURI } = await exchangeRequest(request);
    const requested = now();
    const tokens = await exchangeCode(broker, code, redirectURI).catch((error: unknown) => {
      throw error instanceof GrantRefused ? new FunctionFailure(failures.codeRefused, "the code was refused") : error;
    });
    if (!tokens.refreshToken) {
      throw new FunctionFailure(failures.brokerUnreadable, "the code's answer has no refresh token");
    }
    const sealed = await sealRefreshToken(broker.clientSecret, userId, tokens.refreshToken);
    await inTransaction(backend.databaseUrl, (sql) => keepToken(sql, userId, sealed, requested));
    console.log(`schwab-auth-exchange: connected user ${userId}`);
    return json(200, sessionRecord(tokens, requested, now()));
  });
}

// schwab-auth-session: a fresh access token for the signed-in user from the
// refresh token kept at the exchange. 403 for an account an administrator
// deactivated, whose connection is forgotten; 404 when the user has no connection;
// 401 with "reauthenticationRequired" once the broker refuses the refresh
// token, its seven days are over or it cannot be opened (the client secret
// changed); the row then stays, without a token, so every later call says the
// same until the user signs in again or disconnects. A refresh token the
// broker rotates is kept in place of the old one with the first sign-in's
// issue time: the broker's seven days count from the sign-in, not from the
// rotation, and its answer names no other end.
import { FunctionFailure, failures, json, type Failure } from "./answers.ts";
import { GrantRefused, refreshTokens } from "./broker.ts";
import { callerId } from "./caller.ts";
import { backendSettings, brokerSettings, type Environment } from "./environment.ts";
import { openRefreshToken, sealRefreshToken } from "./sealing.ts";
import { refreshLifetimeMs, sessionRecord, type SessionRecord } from "./session-record.ts";
import { endToken, forgetToken, inTransaction, isDeactivated, keepToken, lockToken } from "./store.ts";
import { answer } from "./serve.ts";

type Outcome = { session: SessionRecord } | { ended: Failure; detail: string };

export function handleSession(request: Request, env: Environment, now: () => Date = () => new Date()): Promise<Response> {
  return answer("schwab-auth-session", async () => {
    if (request.method !== "POST") {
      throw new FunctionFailure(failures.methodNotAllowed);
    }
    const backend = backendSettings(env);
    const broker = brokerSettings(env);
    const userId = await callerId(request, backend);
    const outcome = await inTransaction<Outcome>(backend.databaseUrl, async (sql) => {
      const stored = await lockToken(sql, userId);
      if (await isDeactivated(sql, userId)) {
        await forgetToken(sql, userId);
        return { ended: failures.accountDeactivated, detail: "the account is deactivated" };
      }
      if (!stored) {
        throw new FunctionFailure(failures.notConnected);
      }
      if (!stored.sealedToken) {
        return { ended: failures.connectionEnded, detail: "the connection ended before" };
      }
      if (now().getTime() - stored.issuedAt.getTime() >= refreshLifetimeMs) {
        await endToken(sql, userId);
        return { ended: failures.sevenDaysOver, detail: "the refresh token's seven days are over" };
      }
      const refreshToken = await openRefreshToken(broker.clientSecret, userId, stored.sealedToken);
      if (!refreshToken) {
        await endToken(sql, userId);
        return { ended: failures.connectionEnded, detail: "the kept token does not open with this secret" };
      }
      let tokens;
      try {
        tokens = await refreshTokens(broker, refreshToken);
      } catch (error) {
        if (error instanceof GrantRefused) {
          await endToken(sql, userId);
          return { ended: failures.connectionEnded, detail: `the broker refused the refresh token (${error.code})` };
        }
        throw error;
      }
      if (tokens.refreshToken && tokens.refreshToken !== refreshToken) {
        const sealed = await sealRefreshToken(broker.clientSecret, userId, tokens.refreshToken);
        await keepToken(sql, userId, sealed, stored.issuedAt);
      }
      return { session: sessionRecord(tokens, stored.issuedAt, now()) };
    });
    if ("ended" in outcome) {
      throw new FunctionFailure(outcome.ended, outcome.detail);
    }
    return json(200, outcome.session);
  });
}

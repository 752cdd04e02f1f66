// schwab-auth-session: a fresh access token for the signed-in user from the
// refresh token kept at the exchange. 404 when the user has no connection;
// 401 with "reauthenticationRequired" once the broker refuses the refresh
// token, its seven days are over or it cannot be opened (the client secret
// changed); the row then stays, without a token, so every later call says the
// same until the user signs in again or disconnects. A refresh token the
// broker rotates is kept in place of the old one, with its own issue time.
import { FunctionFailure, failures, json, type Failure } from "./answers.ts";
import { GrantRefused, refreshTokens } from "./broker.ts";
import { callerId } from "./caller.ts";
import { backendSettings, brokerSettings, type Environment } from "./environment.ts";
import { openRefreshToken, sealRefreshToken } from "./sealing.ts";
import { refreshLifetimeMs, sessionRecord, type SessionRecord } from "./session-record.ts";
import { endToken, inTransaction, keepToken, lockToken } from "./store.ts";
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
      const requested = now();
      let tokens;
      try {
        tokens = await refreshTokens(broker, refreshToken);
      } catch (error) {
        if (error instanceof GrantRefused) {
          await endToken(sql, userId);
          return { ended: failures.connectionEnded, detail: "the broker refused the refresh token" };
        }
        throw error;
      }
      let issuedAt = stored.issuedAt;
      if (tokens.refreshToken && tokens.refreshToken !== refreshToken) {
        issuedAt = requested;
        await keepToken(sql, userId, await sealRefreshToken(broker.clientSecret, userId, tokens.refreshToken), issuedAt);
      }
      return { session: sessionRecord(tokens, issuedAt, now()) };
    });
    if ("ended" in outcome) {
      throw new FunctionFailure(outcome.ended, outcome.detail);
    }
    return json(200, outcome.session);
  });
}

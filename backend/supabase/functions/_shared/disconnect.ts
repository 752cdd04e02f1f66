// schwab-auth-disconnect: forgets the signed-in user's Schwab connection (the
// row and the refresh token in it). Schwab's individual developer API offers
// no call that revokes a token, so the forgotten refresh token simply runs out
// at the end of its seven days; no one holds it any more. Disconnecting
// without a connection succeeds too.
import { FunctionFailure, failures, json } from "./answers.ts";
import { callerId } from "./caller.ts";
import { backendSettings, type Environment } from "./environment.ts";
import { forgetToken, inTransaction } from "./store.ts";
import { answer } from "./serve.ts";

export function handleDisconnect(request: Request, env: Environment): Promise<Response> {
  return answer("schwab-auth-disconnect", async () => {
    if (request.method !== "POST") {
      throw new FunctionFailure(failures.methodNotAllowed);
    }
    const backend = backendSettings(env);
    const userId = await callerId(request, backend);
    const forgotten = await inTransaction(backend.databaseUrl, (sql) => forgetToken(sql, userId));
    console.log(`schwab-auth-disconnect: user ${userId}, ${forgotten} connection(s) forgotten`);
    return json(200, { disconnected: true });
  });
}

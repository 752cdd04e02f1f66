// The hosted runtime's entry of schwab-auth-disconnect: the handler in
// ../_shared/disconnect.ts with the function's environment. The tests run the same
// handler under Node.js.
import { handleDisconnect } from "../_shared/disconnect.ts";

Deno.serve((request: Request) => handleDisconnect(request, (name: string) => Deno.env.get(name)));

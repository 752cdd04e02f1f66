// The hosted runtime's entry of schwab-auth-session: the handler in
// ../_shared/session.ts with the function's environment. The tests run the same
// handler under Node.js.
import { handleSession } from "../_shared/session.ts";

Deno.serve((request: Request) => handleSession(request, (name: string) => Deno.env.get(name)));

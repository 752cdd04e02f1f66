// The hosted runtime's entry of schwab-auth-exchange: the handler in
// ../_shared/exchange.ts with the function's environment. The tests run the same
// handler under Node.js.
import { handleExchange } from "../_shared/exchange.ts";

Deno.serve((request: Request) => handleExchange(request, (name: string) => Deno.env.get(name)));

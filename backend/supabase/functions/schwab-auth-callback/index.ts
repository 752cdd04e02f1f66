// The hosted runtime's entry of schwab-auth-callback: the handler in
// ../_shared/callback.ts. The tests run the same handler under Node.js.
import { handleCallback } from "../_shared/callback.ts";

Deno.serve((request: Request) => handleCallback(request));

// The part of the hosted runtime's global Deno that the functions' entries
// use, so the TypeScript compiler checks them too. The runtime has its own
// and never reads this file.
declare namespace Deno {
  function serve(handler: (request: Request) => Response | Promise<Response>): unknown;
  const env: { get(name: string): string | undefined };
}

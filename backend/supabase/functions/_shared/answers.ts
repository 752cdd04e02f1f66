// The answers every Schwab function gives. A failure's body is the record the
// app reads: "error" (a code for logs and tests), "message" (a sentence the
// app shows as it stands), and "reauthenticationRequired" or "retryable" where
// they apply. No answer ever carries the broker's refresh token or the client
// secret, and only a session carries an access token.

export interface Failure {
  status: number;
  error: string;
  message: string;
  reauthenticationRequired?: boolean;
  retryable?: boolean;
}

export function json(status: number, body: unknown): Response {
  return new Response(JSON.stringify(body), {
    status,
    headers: { "Content-Type": "application/json; charset=utf-8", "Cache-Control": "no-store" },
  });
}

export function failure(failed: Failure): Response {
  const { status, ...body } = failed;
  return json(status, body);
}

// The functions' own log line: the function, the caller's status and the
// error code, never a token, code or secret.
export function logFailure(functionName: string, failed: Failure, detail?: string): void {
  console.error(`${functionName}: ${failed.status} ${failed.error}${detail ? ` (${detail})` : ""}`);
}

export const failures = {
  methodNotAllowed: {
    status: 405,
    error: "method_not_allowed",
    message: "This function answers POST requests only.",
  },
  signedOut: {
    status: 401,
    error: "not_signed_in",
    message: "Your Corvak sign-in has ended. Sign in to Corvak again.",
  },
  authUnavailable: {
    status: 503,
    error: "auth_unavailable",
    message: "Corvak's server couldn't check your sign-in. Please try again in a moment.",
    retryable: true,
  },
  notConfigured: {
    status: 500,
    error: "not_configured",
    message:
      "Corvak's server isn't set up for Schwab yet: its functions need the secrets SCHWAB_CLIENT_ID and SCHWAB_CLIENT_SECRET.",
  },
  backendNotConfigured: {
    status: 500,
    error: "not_configured",
    message:
      "Corvak's server is missing its own settings: SUPABASE_URL, SUPABASE_DB_URL, " +
      "and SUPABASE_PUBLISHABLE_KEYS or SUPABASE_ANON_KEY.",
  },
  insecureApiOrigin: {
    status: 500,
    error: "not_configured",
    message: "Corvak's server refuses its setting SCHWAB_API_ORIGIN: Schwab's address must begin with https://.",
  },
  databaseUnavailable: {
    status: 503,
    error: "database_unavailable",
    message: "Corvak's server couldn't reach its database. Please try again in a moment.",
    retryable: true,
  },
  badExchangeRequest: {
    status: 400,
    error: "bad_request",
    message: "The Schwab sign-in reached Corvak's server incomplete. Please sign in again.",
  },
  codeRefused: {
    status: 400,
    error: "invalid_grant",
    message: "Schwab didn't accept this sign-in: it was already used or has expired. Please sign in again.",
  },
  clientRefused: {
    status: 502,
    error: "invalid_client",
    message:
      "Schwab refused Corvak's server: the app key or secret set as SCHWAB_CLIENT_ID and SCHWAB_CLIENT_SECRET is wrong.",
  },
  brokerUnavailable: {
    status: 503,
    error: "broker_unavailable",
    message: "Schwab is temporarily unavailable. Please try again in a moment.",
    retryable: true,
  },
  brokerUnreadable: {
    status: 502,
    error: "broker_unreadable",
    message: "Schwab sent Corvak's server an answer it couldn't read. Please try again.",
    retryable: true,
  },
  accountDeactivated: {
    status: 403,
    error: "account_deactivated",
    message: "An administrator has deactivated this Corvak account, so it can't connect Schwab.",
  },
  notConnected: {
    status: 404,
    error: "not_connected",
    message: "No Schwab account is connected.",
  },
  connectionEnded: {
    status: 401,
    error: "reauthentication_required",
    message: "Schwab ended this connection. Sign in to Schwab again to reconnect.",
    reauthenticationRequired: true,
  },
  sevenDaysOver: {
    status: 401,
    error: "reauthentication_required",
    message: "Schwab ends a connection after seven days. Sign in to Schwab again to reconnect.",
    reauthenticationRequired: true,
  },
} satisfies Record<string, Failure>;

// Thrown inside a function to end it with that failure.
export class FunctionFailure extends Error {
  constructor(readonly failed: Failure, readonly detail?: string) {
    super(failed.error);
  }
}

// The broker's token endpoint (POST <origin>/v1/oauth/token, the client's
// id and secret as Basic authorization, a form body): the authorization-code
// grant for a new connection and the refresh-token grant for a fresh access
// token. Its answers sort into what the functions tell apart: tokens; a
// refused grant (400, "invalid_grant" by the standard: a used or expired
// code, a refresh token that ended; the broker has written other codes for an
// ended refresh token too, and no 400 gets better by asking again); a refused
// client (401 or "invalid_client": the key or secret is wrong); and the broker
// being unavailable (no answer in time, 429, 5xx).
import { FunctionFailure, failures } from "./answers.ts";
import type { BrokerSettings } from "./environment.ts";

const brokerTimeoutMs = 15_000;

export interface BrokerTokens {
  accessToken: string;
  // Seconds from now.
  expiresIn: number;
  // Absent when the broker keeps the refresh token it issued before.
  refreshToken?: string;
}

// How a refused grant reached the caller.
export class GrantRefused extends Error {
  constructor() {
    super("invalid_grant");
  }
}

function basicAuthorization(settings: BrokerSettings): string {
  const bytes = new TextEncoder().encode(`${settings.clientId}:${settings.clientSecret}`);
  let binary = "";
  for (const byte of bytes) {
    binary += String.fromCharCode(byte);
  }
  return `Basic ${btoa(binary)}`;
}

async function requestTokens(settings: BrokerSettings, form: Record<string, string>): Promise<BrokerTokens> {
  let answer: Response;
  try {
    answer = await fetch(`${settings.apiOrigin}/v1/oauth/token`, {
      method: "POST",
      headers: {
        Authorization: basicAuthorization(settings),
        "Content-Type": "application/x-www-form-urlencoded",
        Accept: "application/json",
      },
      body: new URLSearchParams(form).toString(),
      signal: AbortSignal.timeout(brokerTimeoutMs),
    });
  } catch {
    throw new FunctionFailure(failures.brokerUnavailable, "the token endpoint did not answer in time");
  }
  const text = await answer.text().catch(() => "");
  let body: Record<string, unknown> = {};
  try {
    const parsed: unknown = JSON.parse(text);
    if (parsed && typeof parsed === "object") {
      body = parsed as Record<string, unknown>;
    }
  } catch {
    // An answer that is not JSON is judged by its status alone.
  }
  if (answer.ok) {
    const accessToken = body.access_token;
    const expiresIn = Number(body.expires_in);
    const refreshToken = body.refresh_token;
    if (typeof accessToken !== "string" || !accessToken || !Number.isFinite(expiresIn) || expiresIn <= 0 ||
        (refreshToken !== undefined && (typeof refreshToken !== "string" || !refreshToken))) {
      throw new FunctionFailure(failures.brokerUnreadable, "the token answer lacks its tokens");
    }
    return { accessToken, expiresIn, refreshToken: refreshToken as string | undefined };
  }
  if (body.error === "invalid_client" || answer.status === 401) {
    throw new FunctionFailure(failures.clientRefused, `the token endpoint answered ${answer.status}`);
  }
  if (body.error === "invalid_grant" || answer.status === 400) {
    throw new GrantRefused();
  }
  if (answer.status === 429 || answer.status >= 500) {
    throw new FunctionFailure(failures.brokerUnavailable, `the token endpoint answered ${answer.status}`);
  }
  throw new FunctionFailure(failures.brokerUnreadable, `the token endpoint answered ${answer.status}`);
}

export function exchangeCode(settings: BrokerSettings, code: string, redirectUri: string): Promise<BrokerTokens> {
  return requestTokens(settings, { grant_type: "authorization_code", code, redirect_uri: redirectUri });
}

export function refreshTokens(settings: BrokerSettings, refreshToken: string): Promise<BrokerTokens> {
  return requestTokens(settings, { grant_type: "refresh_token", refresh_token: refreshToken });
}

// The broker's token endpoint (POST <origin>/v1/oauth/token, the client's
// id and secret as Basic authorization, a form body): the authorization-code
// grant for a new connection and the refresh-token grant for a fresh access
// token. Its answers sort into what the functions tell apart: tokens; a
// refused grant; a refused client (the key or secret is wrong); and the broker
// being unavailable (no answer in time, 429, 5xx).
//
// A 401 refuses the Basic authorization, so the client, whatever the grant.
// For the code grant, "invalid_client" in a 400 names the client too, and any
// other 400 refuses the code (used, expired, another redirect address). For
// the refresh grant every 400 refuses the refresh token: the broker answers a
// refresh token past its seven days, or ended early, with
// {"error":"invalid_client","error_description":"refresh token invalid"} and
// at times with "unsupported_token_type", so its "invalid_client" there says
// nothing about the key or secret, and no 400 gets better by asking again. A
// wrong key or secret shows at the next sign-in's code grant.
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
  // The broker's error code, for the log line.
  constructor(readonly code: string) {
    super("grant refused");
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

type Grant = "authorization_code" | "refresh_token";

async function requestTokens(
  settings: BrokerSettings,
  grant: Grant,
  form: Record<string, string>,
): Promise<BrokerTokens> {
  let answer: Response;
  try {
    answer = await fetch(`${settings.apiOrigin}/v1/oauth/token`, {
      method: "POST",
      headers: {
        Authorization: basicAuthorization(settings),
        "Content-Type": "application/x-www-form-urlencoded",
        Accept: "application/json",
      },
      body: new URLSearchParams({ grant_type: grant, ...form }).toString(),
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
  // Only a plain error code reaches the log line.
  const code = typeof body.error === "string" && /^[a-z_]{1,64}$/.test(body.error) ? body.error : "no error code";
  if (answer.status === 401 || (answer.status === 400 && grant === "authorization_code" && code === "invalid_client")) {
    throw new FunctionFailure(failures.clientRefused, `the token endpoint answered ${answer.status} ${code}`);
  }
  if (answer.status === 400) {
    throw new GrantRefused(code);
  }
  if (answer.status === 429 || answer.status >= 500) {
    throw new FunctionFailure(failures.brokerUnavailable, `the token endpoint answered ${answer.status}`);
  }
  throw new FunctionFailure(failures.brokerUnreadable, `the token endpoint answered ${answer.status}`);
}

export function exchangeCode(settings: BrokerSettings, code: string, redirectUri: string): Promise<BrokerTokens> {
  return requestTokens(settings, "authorization_code", { code, redirect_uri: redirectUri });
}

export function refreshTokens(settings: BrokerSettings, refreshToken: string): Promise<BrokerTokens> {
  return requestTokens(settings, "refresh_token", { refresh_token: refreshToken });
}

// The app's session record (SchwabServerSession): the access token, when it
// expires, and when the refresh token's seven days end (the app's
// "reconnect by" date). Dates are ISO 8601 in UTC with milliseconds.
import type { BrokerTokens } from "./broker.ts";

// The broker ends a refresh token seven days after it issued it.
export const refreshLifetimeMs = 7 * 24 * 60 * 60 * 1000;

export interface SessionRecord {
  connected: true;
  accessToken: string;
  expiresAt: string;
  refreshExpiresAt: string;
}

export function sessionRecord(tokens: BrokerTokens, refreshIssuedAt: Date, now: Date): SessionRecord {
  return {
    connected: true,
    accessToken: tokens.accessToken,
    expiresAt: new Date(now.getTime() + tokens.expiresIn * 1000).toISOString(),
    refreshExpiresAt: new Date(refreshIssuedAt.getTime() + refreshLifetimeMs).toISOString(),
  };
}

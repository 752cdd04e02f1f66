// What the functions read from their environment. The hosted back end gives
// every function SUPABASE_URL and SUPABASE_DB_URL, and its API keys: the
// publishable keys (SUPABASE_PUBLISHABLE_KEYS, a JSON object of name to key)
// and, while the project keeps its legacy keys, SUPABASE_ANON_KEY. The
// functions ask the auth server with a publishable key where there is one,
// else with the anon key; a caller's bearer that is one of these keys is no
// sign-in. The
// Schwab app's key and secret are the two secrets the user sets
// (SCHWAB_CLIENT_ID, SCHWAB_CLIENT_SECRET). SCHWAB_API_ORIGIN is optional
// and names the broker's API origin (Schwab's own when unset); plain http is
// accepted only for a loopback host, so codes and tokens never travel in
// clear text over a network.
import { FunctionFailure, failures } from "./answers.ts";

export type Environment = (name: string) => string | undefined;

export interface BackendSettings {
  supabaseUrl: string;
  // The key the functions send to the auth server.
  apiKey: string;
  // Every public key of the project: a bearer equal to one is no user's token.
  publicKeys: string[];
  databaseUrl: string;
}

export interface BrokerSettings {
  clientId: string;
  clientSecret: string;
  apiOrigin: string;
}

export const defaultApiOrigin = "https://api.schwabapi.com";

function present(env: Environment, name: string): string | undefined {
  const value = env(name)?.trim();
  return value ? value : undefined;
}

export function isLoopbackHost(host: string): boolean {
  const bare = host.replace(/^\[|\]$/g, "").toLowerCase();
  return bare === "localhost" || bare === "::1" || /^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$/.test(bare);
}

// https anywhere, http on a loopback host only; anything else is no origin.
export function secureOrigin(text: string): string | undefined {
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    return undefined;
  }
  if (url.protocol !== "https:" && !(url.protocol === "http:" && isLoopbackHost(url.hostname))) {
    return undefined;
  }
  return url.origin;
}

// The keys of SUPABASE_PUBLISHABLE_KEYS, the one named "default" first; a
// value that is not a JSON object is taken as one key.
function publishableKeys(text: string | undefined): string[] {
  if (!text) {
    return [];
  }
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return text.startsWith("{") ? [] : [text];
  }
  if (!parsed || typeof parsed !== "object" || Array.isArray(parsed)) {
    return typeof parsed === "string" && parsed ? [parsed] : [];
  }
  const entries = Object.entries(parsed as Record<string, unknown>)
    .filter((entry): entry is [string, string] => typeof entry[1] === "string" && entry[1].trim() !== "")
    .sort(([a], [b]) => Number(b === "default") - Number(a === "default"));
  return entries.map(([, key]) => key.trim());
}

export function backendSettings(env: Environment): BackendSettings {
  const supabaseUrl = present(env, "SUPABASE_URL");
  const anonKey = present(env, "SUPABASE_ANON_KEY");
  const publishable = publishableKeys(present(env, "SUPABASE_PUBLISHABLE_KEYS"));
  const databaseUrl = present(env, "SUPABASE_DB_URL");
  const origin = supabaseUrl ? secureOrigin(supabaseUrl) : undefined;
  const apiKey = publishable[0] ?? anonKey;
  if (!origin || !apiKey || !databaseUrl) {
    throw new FunctionFailure(failures.backendNotConfigured, "the back end's own settings are missing");
  }
  return { supabaseUrl: origin, apiKey, publicKeys: anonKey ? [...publishable, anonKey] : publishable, databaseUrl };
}

export function brokerSettings(env: Environment): BrokerSettings {
  const clientId = present(env, "SCHWAB_CLIENT_ID");
  const clientSecret = present(env, "SCHWAB_CLIENT_SECRET");
  const configuredOrigin = present(env, "SCHWAB_API_ORIGIN");
  const apiOrigin = configuredOrigin ? secureOrigin(configuredOrigin) : defaultApiOrigin;
  if (!clientId || !clientSecret) {
    throw new FunctionFailure(failures.notConfigured, "SCHWAB_CLIENT_ID or SCHWAB_CLIENT_SECRET is not set");
  }
  if (!apiOrigin) {
    throw new FunctionFailure(failures.insecureApiOrigin, "SCHWAB_API_ORIGIN is not an https origin");
  }
  return { clientId, clientSecret, apiOrigin };
}

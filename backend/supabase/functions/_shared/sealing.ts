// The broker's refresh token is kept sealed: AES-GCM with a key derived
// (HKDF-SHA-256) from the Schwab client secret the functions already hold, and
// the user's id as the sealed text's additional data. So the table never holds
// a refresh token in clear text, a database copy without the secret opens
// none, and a sealed token moved to another user's row does not open. A new
// client secret leaves the old tokens unopenable: those connections then ask
// for a new sign-in.
const version = "v1";
const encoder = new TextEncoder();

async function sealingKey(clientSecret: string): Promise<CryptoKey> {
  const material = await crypto.subtle.importKey("raw", encoder.encode(clientSecret), "HKDF", false, ["deriveKey"]);
  return crypto.subtle.deriveKey(
    { name: "HKDF", hash: "SHA-256", salt: encoder.encode("corvak schwab refresh token"), info: encoder.encode(version) },
    material,
    { name: "AES-GCM", length: 256 },
    false,
    ["encrypt", "decrypt"],
  );
}

function toBase64(bytes: Uint8Array): string {
  let binary = "";
  for (const byte of bytes) {
    binary += String.fromCharCode(byte);
  }
  return btoa(binary);
}

function fromBase64(text: string): ArrayBuffer {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) {
    bytes[i] = binary.charCodeAt(i);
  }
  return bytes.buffer;
}

export async function sealRefreshToken(clientSecret: string, userId: string, token: string): Promise<string> {
  const iv = crypto.getRandomValues(new Uint8Array(12));
  const sealed = await crypto.subtle.encrypt(
    { name: "AES-GCM", iv, additionalData: encoder.encode(userId) },
    await sealingKey(clientSecret),
    encoder.encode(token),
  );
  return `${version}.${toBase64(iv)}.${toBase64(new Uint8Array(sealed))}`;
}

// The token, or nothing when the text was sealed for another user, with
// another secret, or is not a sealed token at all.
export async function openRefreshToken(clientSecret: string, userId: string, sealed: string): Promise<string | undefined> {
  const [prefix, iv, data, ...rest] = sealed.split(".");
  if (prefix !== version || !iv || !data || rest.length > 0) {
    return undefined;
  }
  try {
    const opened = await crypto.subtle.decrypt(
      { name: "AES-GCM", iv: fromBase64(iv), additionalData: encoder.encode(userId) },
      await sealingKey(clientSecret),
      fromBase64(data),
    );
    return new TextDecoder().decode(opened);
  } catch {
    return undefined;
  }
}

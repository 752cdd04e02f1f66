// The pure half of ProfileService's headless profile contract: how a profile
// row (a JSON object keyed by column) becomes a PeloxProfileSnapshot through a
// column mapping, how a snapshot becomes the published SupabaseUserProfile and
// back, how a patch becomes the row object that is written, and which file
// extension an image type gets. No requests and no state.
//
// Rules it keeps:
// - A member counts only in its own JSON kind: a text as text, a Boolean as
//   Boolean, an object as object; null and other kinds count as missing.
// - A row without a text id that parses as a UUID is "profile not found".
// - A patch sends only mapped, present fields; the id column always; the
//   avatar column as null only for clearsAvatar without a new address; never
//   the update time.
#pragma once

#include "PeloxAuth/AuthError.h"
#include "PeloxAuth/ProfileContract.h"
#include "PeloxAuth/SupabaseUserProfile.h"

namespace PeloxAuth::ProfileAdapter {

Outcome<PeloxProfileSnapshot> makeSnapshot(const PeloxJSONObject& row, const PeloxProfileColumnMapping& mapping);
PeloxProfileSnapshot makeSnapshot(const SupabaseUserProfile& profile);
// The row to publish; `now` stands in for the creation time and a missing
// update time.
SupabaseUserProfile makeProfileRow(const PeloxProfileSnapshot& snapshot, Clock::Instant now);
PeloxJSONObject makeUpdatePayload(const PeloxProfilePatch& patch, const PeloxProfileColumnMapping& mapping);
// "png", "webp", "gif", "heic" (HEIC and HEIF) or "jpg"; case-insensitive.
QString fileExtension(const QString& contentType);

} // namespace PeloxAuth::ProfileAdapter

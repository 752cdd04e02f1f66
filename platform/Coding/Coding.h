// The coding layer in one include: JSON parsing and writing, typed decoding
// and encoding through field tables, exact decimals, dates, equality and
// hashing. Every API schema, stored record and export of the product goes
// through it.
#pragma once

#include "platform/Coding/CivilTime.h"
#include "platform/Coding/DatePattern.h"
#include "platform/Coding/Decimal.h"
#include "platform/Coding/DecimalJson.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Discriminated.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Equality.h"
#include "platform/Coding/Field.h"
#include "platform/Coding/Hasher.h"
#include "platform/Coding/Hashing.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/Json.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"
#include "platform/Coding/LenientDate.h"
#include "platform/Coding/NumberText.h"
#include "platform/Coding/UnicodeText.h"

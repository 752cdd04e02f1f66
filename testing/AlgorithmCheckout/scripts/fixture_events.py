"""Shared helpers of the fixture research checkout: events on standard output
(one JSON object a line), timestamps, identifiers and behaviour switches read
from the environment so tests can choose exit codes, delays and volumes."""
import datetime
import json
import os
import sys
import time
import uuid


def now():
    return datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def new_id():
    return str(uuid.uuid4()).upper()


def emit(kind, message, **fields):
    event = {"id": new_id(), "kind": kind, "timestamp": now(), "message": message}
    event.update({key: value for key, value in fields.items() if value is not None})
    sys.stdout.write(json.dumps(event) + "\n")
    sys.stdout.flush()


def write_json(folder, name, value):
    with open(os.path.join(folder, name), "w", encoding="utf-8") as handle:
        json.dump(value, handle, indent=2)


def metric(name, value, detail=None):
    entry = {"id": new_id(), "name": name, "value": value}
    if detail is not None:
        entry["detail"] = detail
    return entry


def behave():
    """Applies the switches every command honours before it finishes."""
    extra = int(os.environ.get("FIXTURE_EXTRA_EVENTS", "0"))
    for index in range(extra):
        emit("progress", "step %d" % index, progress=(index + 1) / max(extra, 1))
    if os.environ.get("FIXTURE_SPLIT_LINE"):
        # One event written in two pieces, cut inside a multi-byte character,
        # with a pause longer than a poll between them.
        line = json.dumps({"id": new_id(), "kind": "phase", "timestamp": now(), "message": "Caf\u00e9 phase"},
                          ensure_ascii=False).encode("utf-8")
        cut = line.index("\u00e9".encode("utf-8")) + 1
        sys.stdout.buffer.write(line[:cut])
        sys.stdout.flush()
        time.sleep(0.7)
        sys.stdout.buffer.write(line[cut:] + b"\n")
        sys.stdout.flush()
    if os.environ.get("FIXTURE_RAW_LINE"):
        sys.stdout.write(os.environ["FIXTURE_RAW_LINE"] + "\n")
        sys.stdout.flush()
    delay = float(os.environ.get("FIXTURE_SLEEP_SECONDS", "0"))
    if delay > 0:
        emit("phase", "Waiting")
        time.sleep(delay)
    if os.environ.get("FIXTURE_STDERR"):
        sys.stderr.write(os.environ["FIXTURE_STDERR"] + "\n")
        sys.stderr.flush()
    if os.environ.get("FIXTURE_LEAK_TOKEN") and os.environ.get("SCHWAB_REFRESH_TOKEN"):
        sys.stderr.write("token rejected: " + os.environ["SCHWAB_REFRESH_TOKEN"] + "\n")
        sys.stderr.flush()
    code = int(os.environ.get("FIXTURE_EXIT_CODE", "0"))
    if code != 0:
        emit("error", "Fixture exits with %d" % code)
        sys.exit(code)

"""Fixture stand-in for the stock auto-research script: each stage leaves the
study's manifest, summary, display projection, report and runner state in the
study folder. The configuration's "fixture" object chooses the verdict, the
exit code and the display file ("projection": "full", "invalid" or "none")."""
import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fixture_events import behave, emit, metric, new_id, now, write_json  # noqa: E402

TITLES = {"audit": "Audit historical data", "run": "Start development search", "resume": "Resume development search",
          "final": "Evaluate frozen candidate", "paper": "Evaluate forward paper observations"}


FAMILIES = [
    ("B0", "B0 fixed baseline", -0.84, "hurts", "Fixed entry rules lose their spread on most days."),
    ("A0", "A0 no ROC", 0.12, "inconclusive", "Within the noise band of the baseline."),
    ("A1", "A1 ROC and speed", 1.37, "helps", "Improves the baseline on 14 of 20 folds."),
    ("A2", "A2 adds acceleration", None, "not used", "Removed by the frozen policy before the final period."),
]

# Decisions at fixed bars of a session; every other bar holds or stays flat.
DECISIONS = {3: ("enter_long", "ROC crossed above its band with rising speed"),
             9: ("exit_long", "Speed turned negative for two bars"),
             14: ("enter_short", "ROC fell below its band with falling speed"),
             19: ("exit_short", "Session close approaching; position flattened")}


def session_signals(symbol, day, base, phase):
    """24 five-minute observations of one session with deterministic prices;
    the indicators need a few bars of history, so the first bars have none."""
    signals = []
    position = "flat"
    previous_roc = previous_speed = None
    for bar in range(24):
        minutes = 30 + bar * 5
        timestamp = "%sT%02d:%02d:00Z" % (day, 14 + minutes // 60, minutes % 60)
        close = round(base * (1 + 0.006 * math.sin(bar / 3.0 + phase) + 0.0008 * bar), 3)
        roc = round(0.35 * math.sin(bar / 3.0 + phase + 0.6), 4) if bar >= 2 else None
        speed = round((roc - previous_roc) / 5.0, 5) if roc is not None and previous_roc is not None else None
        acceleration = (round((speed - previous_speed) / 5.0, 6)
                        if speed is not None and previous_speed is not None else None)
        action, reason = DECISIONS.get(bar, (None, None))
        if action is None:
            action = "hold" if position != "flat" else "flat"
            reason = "Holding the open position" if position != "flat" else "No entry condition met"
        elif action.startswith("enter"):
            position = action
        else:
            position = "flat"
        signal = {"id": "%s-%s-%02d" % (symbol, day, bar), "symbol": symbol, "timestamp": timestamp, "close": close,
                  "action": action, "reason": reason}
        for key, value in (("roc", roc), ("speed", speed), ("acceleration", acceleration)):
            if value is not None:
                signal[key] = value
        signals.append(signal)
        previous_roc, previous_speed = roc, speed
    return signals


def display_projection(stage, verdict, symbols, attempts, config):
    """The study's display file: verdict, measures, family comparison and the
    signal observations of the study's last two sessions per symbol."""
    signals = []
    for index, symbol in enumerate(symbols):
        base = 180.0 + 150.0 * index
        for day, phase in (("2025-03-03", 0.4 * index), ("2025-03-04", 1.1 + 0.4 * index)):
            signals.extend(session_signals(symbol, day, base, phase))
    study = config.get("study", {})
    research = {
        "schemaVersion": 1, "stage": stage, "verdict": verdict,
        "verdictReason": "Net results after costs stay inside the noise band of the fixed baseline.",
        "coverageStatus": "complete", "protocolHash": "sha256:4f9c2a7d1e0b6c35a8e2f17d9b04c6e1",
        "attemptsCompleted": attempts, "attemptBudget": config.get("run", {}).get("max_attempts", 90),
        "wallTimeSeconds": 5430.0, "symbols": symbols,
        "indicatorLookbackMinutes": 30, "scoreBpsDay": 0.412, "dollarsDay": 18.75, "maxDrawdownPct": 2.25,
        "tradeCount": 2 * len(symbols) * 2,
        "featureFamilies": [{"id": f[0], "name": f[1], "scoreBpsDay": f[2], "verdict": f[3], "detail": f[4]}
                            for f in FAMILIES],
        "signals": signals}
    if study.get("start") and study.get("end"):
        research["historyStart"] = study["start"]
        research["historyEnd"] = study["end"]
    for key in [k for k, v in research.items() if v is None]:
        del research[key]
    for family in research["featureFamilies"]:
        if family["scoreBpsDay"] is None:
            del family["scoreBpsDay"]
    return research


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("stage", choices=list(TITLES))
    parser.add_argument("--config", required=True)
    parser.add_argument("--output-dir", required=True)
    args = parser.parse_args()
    with open(args.config, encoding="utf-8") as handle:
        config = json.load(handle)
    fixture = config.get("fixture", {})
    os.makedirs(args.output_dir, exist_ok=True)
    state_path = os.path.join(args.output_dir, "state.json")
    attempts = 0
    if os.path.exists(state_path):
        with open(state_path, encoding="utf-8") as handle:
            attempts = json.load(handle).get("attempts", 0)
    write_json(args.output_dir, "state.json", {"status": "running", "attempts": attempts})
    emit("phase", "Stage %s" % args.stage, phase=args.stage)
    attempts += 3
    verdict = fixture.get("verdict", "NO EDGE")
    symbols = config.get("symbols", [])
    status = "succeeded" if verdict != "CANCELLED" else "cancelled"
    write_json(args.output_dir, "run.json", {"kind": "stock-autoresearch", "status": status,
                                             "title": "Stock AutoResearch · " + TITLES[args.stage]})
    write_json(args.output_dir, "summary.json", {
        "kind": "stock-autoresearch", "title": "Study of " + ", ".join(symbols), "symbol": symbols[0] if symbols else None,
        "generatedAt": now(), "numericMetrics": [metric("attempts", attempts), metric("score_bps_day", 1.25, "bps")],
        "textMetrics": {"Verdict": verdict, "stage": args.stage}})
    projection = fixture.get("projection", "full")
    if projection != "none":
        research = display_projection(args.stage, verdict, symbols, attempts, config)
        if projection == "invalid":
            # A count no study can have: the studio must refuse the whole file.
            research["attemptsCompleted"] = -1
        write_json(args.output_dir, "stock_research.json", research)
    with open(os.path.join(args.output_dir, "report.md"), "w", encoding="utf-8") as handle:
        handle.write("# Study report\n\nStage %s, verdict %s.\n" % (args.stage, verdict))
    write_json(args.output_dir, "state.json", {"status": "complete", "attempts": attempts})
    code = int(fixture.get("exit_code", 0))
    if code != 0:
        emit("error", fixture.get("error", "Stage failed"))
        sys.exit(code)
    behave()
    emit("result", "Stage complete")


if __name__ == "__main__":
    main()

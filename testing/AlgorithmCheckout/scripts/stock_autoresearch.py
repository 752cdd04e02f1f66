"""Fixture stand-in for the stock auto-research script: each stage leaves the
study's manifest, summary, display projection, report and runner state in the
study folder. The configuration's "fixture" object chooses the verdict and
the exit code."""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fixture_events import behave, emit, metric, new_id, now, write_json  # noqa: E402

TITLES = {"audit": "Audit historical data", "run": "Start development search", "resume": "Resume development search",
          "final": "Evaluate frozen candidate", "paper": "Evaluate forward paper observations"}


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
    write_json(args.output_dir, "stock_research.json", {
        "schemaVersion": 1, "stage": args.stage, "verdict": verdict, "verdictReason": "fixture", "coverageStatus": "complete",
        "attemptsCompleted": attempts, "attemptBudget": config.get("run", {}).get("max_attempts", 90),
        "wallTimeSeconds": 1.0, "symbols": symbols, "featureFamilies": [{"id": "roc", "name": "ROC"}],
        "signals": [{"id": new_id(), "symbol": s, "timestamp": now(), "direction": "long"} for s in symbols]})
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

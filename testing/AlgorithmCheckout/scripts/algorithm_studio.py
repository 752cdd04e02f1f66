"""Fixture stand-in for the research checkout's studio script: doctor,
fetch-candles, backtest and compare-runs, each leaving the files of a run
folder. Used by tests and the demonstration run; it reads no market data."""
import argparse
import datetime
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fixture_events import behave, emit, metric, new_id, now, write_json  # noqa: E402


def doctor(args):
    emit("phase", "Checking environment", phase="doctor")
    checks = [
        {"id": new_id(), "name": "Python", "status": "passed", "detail": sys.version.split()[0]},
        {"id": new_id(), "name": "Schwab token", "status": "warning" if not os.environ.get("SCHWAB_REFRESH_TOKEN") else "passed",
         "detail": "Uses the app's sign-in"},
    ]
    write_json(args.output_dir, "run.json", {"kind": "doctor", "doctorReport": {"generatedAt": now(), "checks": checks}})
    behave()
    emit("result", "Doctor finished")


def fetch_candles(args):
    emit("phase", "Fetching candles", phase="fetch")
    start = datetime.date.fromisoformat(args.start)
    end = datetime.date.fromisoformat(args.end)
    days = max((end - start).days + 1, 1)
    rows = ["index,timestamp,open,high,low,close,volume,warmup"]
    price = 500.0
    index = 0
    for day in range(min(days, 12)):
        date = start + datetime.timedelta(days=day)
        for minute in range(0, 30, args.frequency):
            drift = math.sin(index / 7.0)
            open_ = price
            close = price + drift
            rows.append("%d,%sT09:%02d:00,%.2f,%.2f,%.2f,%.2f,%d,%s" % (
                index, date.isoformat(), 30 + minute, open_, max(open_, close) + 0.4, min(open_, close) - 0.4,
                close, 1000 + index, "true" if day < args.warmup_days else "false"))
            price = close
            index += 1
        emit("progress", "Fetched %s" % date.isoformat(), progress=(day + 1) / min(days, 12))
    with open(os.path.join(args.output_dir, "candles.csv"), "w", encoding="utf-8") as handle:
        handle.write("\n".join(rows) + "\n")
    emit("metric", "Bars", metricKey="bars", metricValue=index)
    token = "provided" if os.environ.get("SCHWAB_REFRESH_TOKEN") else "absent"
    emit("log", "Refresh token %s" % token, level="info")
    write_json(args.output_dir, "run.json", {"kind": "fetch-candles", "symbol": args.symbol})
    write_json(args.output_dir, "summary.json", {
        "kind": "fetch-candles", "title": "%s candles" % args.symbol, "symbol": args.symbol, "generatedAt": now(),
        "numericMetrics": [metric("bars", index), metric("warmup_days", args.warmup_days, "days")],
        "textMetrics": {"range": "%s to %s" % (args.start, args.end), "token": token}})
    behave()
    emit("result", "Candles written", artifactKind="candles", artifactPath="candles.csv")


def backtest(args):
    emit("phase", "Running backtest", phase="backtest")
    with open(args.config, encoding="utf-8") as handle:
        config = json.load(handle)
    closes = []
    if args.candles and os.path.exists(args.candles):
        with open(args.candles, encoding="utf-8") as handle:
            for line in handle.read().splitlines()[1:]:
                fields = line.split(",")
                if len(fields) >= 8:
                    closes.append(float(fields[5]))
    if not closes:
        closes = [500 + math.sin(i / 5.0) for i in range(60)]
    equity = 10000.0
    curve = ["label,equity"]
    trades = ["entry,exit,pnl"]
    wins = 0
    count = 0
    for i in range(1, len(closes)):
        change = (closes[i] - closes[i - 1]) * config.get("size", 10)
        equity += change
        curve.append("bar-%03d,%.2f" % (i, equity))
        if i % 5 == 0:
            count += 1
            wins += 1 if change > 0 else 0
            trades.append("%d,%d,%.2f" % (i - 5, i, change))
    with open(os.path.join(args.output_dir, "equity_curve.csv"), "w", encoding="utf-8") as handle:
        handle.write("\n".join(curve) + "\n")
    with open(os.path.join(args.output_dir, "trades.csv"), "w", encoding="utf-8") as handle:
        handle.write("\n".join(trades) + "\n")
    win_rate = 100.0 * wins / count if count else 0.0
    write_json(args.output_dir, "run.json", {"kind": "backtest", "config": args.config})
    write_json(args.output_dir, "config.json", config)
    write_json(args.output_dir, "summary.json", {
        "kind": "backtest", "title": "Backtest of %s" % os.path.basename(args.config), "generatedAt": now(),
        "numericMetrics": [metric("total_trades", count), metric("win_rate", win_rate, "%"),
                           metric("net_pnl", equity - 10000.0, "USD")],
        "textMetrics": {"options": "disabled" if args.no_options else "enabled"}})
    behave()
    emit("result", "Backtest complete")


def compare_runs(args):
    emit("phase", "Comparing runs", phase="compare")

    def metrics_of(folder):
        with open(os.path.join(folder, "summary.json"), encoding="utf-8") as handle:
            return {m["name"]: m["value"] for m in json.load(handle)["numericMetrics"]}

    baseline = metrics_of(args.baseline)
    candidate = metrics_of(args.candidate)
    rows = [{"id": new_id(), "name": name, "baseline": baseline[name], "candidate": candidate[name],
             "delta": candidate[name] - baseline[name]} for name in sorted(set(baseline) & set(candidate))]
    behave()
    write_json(args.output_dir, "comparison.json", {
        "title": "Baseline vs candidate", "baselineRunID": args.baseline_run_id, "candidateRunID": args.candidate_run_id,
        "generatedAt": now(), "metrics": rows, "notes": ["%d shared metrics" % len(rows)]})
    emit("result", "Comparison written")


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("doctor")
    fetch = commands.add_parser("fetch-candles")
    fetch.add_argument("--symbol", required=True)
    fetch.add_argument("--start", required=True)
    fetch.add_argument("--end", required=True)
    fetch.add_argument("--frequency", type=int, default=1)
    fetch.add_argument("--warmup-days", type=int, default=3)
    fetch.add_argument("--extended-hours", action="store_true")
    run = commands.add_parser("backtest")
    run.add_argument("--config", required=True)
    run.add_argument("--candles")
    run.add_argument("--options")
    run.add_argument("--no-options", action="store_true")
    compare = commands.add_parser("compare-runs")
    for name in ("--baseline", "--baseline-run-id", "--candidate", "--candidate-run-id"):
        compare.add_argument(name, required=True)
    for sub in (commands.choices[name] for name in commands.choices):
        sub.add_argument("--output-dir", required=True)
        sub.add_argument("--artifact-root", required=True)
    args = parser.parse_args()
    os.makedirs(args.output_dir, exist_ok=True)
    {"doctor": doctor, "fetch-candles": fetch_candles, "backtest": backtest, "compare-runs": compare_runs}[args.command](args)


if __name__ == "__main__":
    main()

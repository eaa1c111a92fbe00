#!/usr/bin/env python3
"""Tidy input tables for scripts/check-identical-outputs.

  engine-scenarios.py fill FRAME.csv OUT.csv SEED
      plausible rates for an empty frame (roz-cli new, then roz-cli data):
      a Gompertz mortality curve moving a little from period to period
      (every third period repeats the one before), a bell of fertility, net
      migration of young adults, transitions between every pair of states;
  engine-scenarios.py vary IN.csv OUT.csv SEED
      a scenario's own table with its rates moved by up to 40 % either way,
      some migration turned negative and, in some periods, the mortality of
      one or both sexes that of the period before.

Values stay within what the value grid accepts (mortality below 2/n,
transitions at most 1), so that roz-cli import takes them all.
"""

import csv
import math
import random
import sys


def read(path):
    with open(path, newline="") as f:
        rows = list(csv.reader(f))
    return rows[0], rows[1:]


def write(path, header, rows):
    with open(path, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        w.writerows(rows)


def text(v):
    return repr(float(v))


def bounded(kind, v, n):
    if kind == "mortality":
        return min(max(v, 0.0), 1.9 / n)
    if kind == "transition":
        return min(max(v, 0.0), 1.0)
    if kind == "fertility":
        return max(v, 0.0)
    return v


def fill(frame, out, seed):
    header, rows = read(frame)
    col = {name: i for i, name in enumerate(header)}
    span = next(int(r[col["age_span"]]) for r in rows if r[col["age_span"]])  # n; the open group has none
    rng = random.Random(seed)
    states = []
    for r in rows:
        if r[col["state"]] not in states:
            states.append(r[col["state"]])
    years = sorted({int(r[col["year"]]) for r in rows if r[col["parameter"]] == "mortality"})
    ages = {r[col["age"]] for r in rows}
    result = []
    for r in rows:
        kind = r[col["parameter"]]
        s = states.index(r[col["state"]])
        n = int(r[col["age_span"]] or span)
        a = int(r[col["age"]])
        age = a + n / 2.0
        period = years.index(int(r[col["year"]])) if kind != "population" else 0
        # Every third period keeps the rates of the one before.
        drift = period - period // 3
        if kind == "population":
            v = round(10000.0 * n * math.exp(-0.01 * a) + 37 * s + rng.randint(0, 50))
        elif kind == "fertility":
            v = 0.1 * math.exp(-0.5 * ((age - 29) / 6) ** 2) if 15 < age < 50 else 0.0
            if 0 < a < 15 and n * len(ages) < 15:  # a frame ending below 15: births all the same
                v = 0.8
            v *= 1 + 0.02 * s
        elif kind == "mortality":
            v = 0.004 if a == 0 else 0.00005 * math.exp(0.09 * age)
            if not r[col["age_span"]]:  # the open group: at least 2 % a year
                v = max(v, 0.02)
            v *= (1.3 if r[col["sex"]] == "male" else 1.0) * 0.995**(drift % 20) * (1 + 0.01 * s)
        elif kind == "migration":
            v = 20.0 * n * (1 - 0.3 * s) if 18 < age < 40 else 0.0
        else:  # transition
            v = 0.02 / len(states) * (1 + 0.1 * ((s * 7 + a) % 5))
        r[col["value"]] = text(bounded(kind, v, n))
        result.append(r)
    write(out, header, result)


def vary(source, out, seed):
    header, rows = read(source)
    col = {name: i for i, name in enumerate(header)}
    span = next(int(r[col["age_span"]]) for r in rows if r[col["age_span"]])  # n; the open group has none
    rng = random.Random(seed)
    years = sorted({int(r[col["year"]]) for r in rows if r[col["parameter"]] == "mortality"})
    # (state, sex, year) whose mortality repeats the period before: both
    # sexes, the men's only, or neither.
    repeat = set()
    for r in rows:
        if r[col["parameter"]] == "mortality" and r[col["sex"]] == "male":
            y = int(r[col["year"]])
            if years.index(y) > 0 and (r[col["state"]], y) not in repeat:
                repeat.add((r[col["state"]], y))
                draw = rng.random()
                if draw < 0.3:
                    repeat.add((r[col["state"]], "female", y))
                if draw < 0.5:
                    repeat.add((r[col["state"]], "male", y))
    previous = {}
    result = []
    for r in rows:
        kind = r[col["parameter"]]
        n = int(r[col["age_span"]] or span)
        v = float(r[col["value"]])
        key = (r[col["state"]], r[col["sex"]], int(r[col["year"]]) if r[col["year"]] else 0, r[col["age"]])
        if kind == "population":
            v = round(v * rng.uniform(0.8, 1.2))
        elif kind == "migration":
            v = v * rng.uniform(-1.5, 1.5) + rng.uniform(-20, 20)
        else:
            v = bounded(kind, v * rng.uniform(0.6, 1.4), n)
        if kind == "mortality":
            y = key[2]
            i = years.index(y)
            if (key[0], key[1], y) in repeat:
                v = previous[(key[0], key[1], years[i - 1], key[3])]
            previous[key] = v
        r[col["value"]] = text(v)
        result.append(r)
    write(out, header, result)


if __name__ == "__main__":
    command, src, dst, seed = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    {"fill": fill, "vary": vary}[command](src, dst, seed)

#!/usr/bin/python3
"""Checks --json documents against docs/json-output.schema.json with Debian's python3-jsonschema.

Usage: validate_json.py SCHEMA FILE...   each FILE holds one document, or with --array a JSON
array of documents. Prints every violation and exits 1 when there is any.
"""
import json
import sys

import jsonschema


def main(argv):
    as_array = "--array" in argv
    args = [a for a in argv[1:] if a != "--array"]
    schema_path, files = args[0], args[1:]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures = 0
    checked = 0
    for name in files:
        with open(name, "rb") as f:
            raw = f.read()
        try:
            raw.decode("ascii")
        except UnicodeDecodeError as error:
            print(f"{name}: not ASCII: {error}")
            failures += 1
            continue
        loaded = json.loads(raw)
        for index, document in enumerate(loaded if as_array else [loaded]):
            checked += 1
            for error in validator.iter_errors(document):
                where = "/".join(str(p) for p in error.absolute_path)
                print(f"{name}[{index}] at /{where}: {error.message}")
                failures += 1
    print(f"validate_json: {checked} documents, {failures} violations")
    return 1 if failures or not checked else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Checks that every translation is complete and current.

    check_translations.py LUPDATE LRELEASE SOURCES_LIST SCRATCH TS_FILE...

Each .ts file is copied into SCRATCH and brought up to date there with the
program's sources (the list lupdate reads, one file or -I folder a line), as
the update_translations target would, but keeping what the sources no longer
have. It fails, naming the entries, when lupdate warns about a source, when
an entry is unfinished (a text new in the sources, or one the translator has
not finished) or vanished (a text the sources no longer have: the .ts was not
refreshed), or when lrelease does not report every entry finished.
"""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def entries(ts, kinds):
    found = []
    for context in ET.parse(ts).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            kind = message.find('translation').get('type')
            if kind in kinds:
                found.append(f'{kind}: {name}: "{message.findtext("source")}"')
    return found


def main():
    lupdate, lrelease, sources, scratch = sys.argv[1:5]
    ts_files = sys.argv[5:]
    if not ts_files:
        print('no .ts file given')
        return 1
    for tool in (lupdate, lrelease):
        if not Path(tool).is_file():
            print(f'missing tool: {tool} (Debian: qt6-l10n-tools)')
            return 1
    scratch = Path(scratch)
    shutil.rmtree(scratch, ignore_errors=True)
    scratch.mkdir(parents=True)
    problems = []
    for ts in map(Path, ts_files):
        copy = scratch / ts.name
        shutil.copyfile(ts, copy)
        update = subprocess.run([lupdate, '-locations', 'none', f'@{sources}', '-ts', str(copy)],
                                capture_output=True, text=True)
        if update.returncode != 0 or update.stderr.strip():
            problems.append(f'{ts.name}: lupdate: {update.stderr.strip() or update.returncode}')
        problems += [f'{ts.name}: {e}' for e in entries(copy, ('unfinished', 'vanished', 'obsolete'))]

        release = subprocess.run([lrelease, str(copy), '-qm', str(copy.with_suffix('.qm'))],
                                 capture_output=True, text=True)
        report = release.stdout + release.stderr
        print(f'{ts.name}: {report.strip()}')
        generated = re.search(r'Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)',
                              report)
        if release.returncode != 0 or not generated:
            problems.append(f'{ts.name}: lrelease failed: {report.strip()}')
        elif int(generated.group(3)) != 0 or 'untranslated' in report:
            problems.append(f'{ts.name}: lrelease: not every entry is finished')
    for problem in problems:
        print(problem)
    if problems:
        print('Refresh the .ts files with `cmake --build build --target update_translations` '
              'and translate what is unfinished (Qt Linguist, or by hand).')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env bash
# scripts/test --web: builds the game's web page (web/build.sh) and runs the browser tests of web/tests in
# headless chromium, installing their one npm package (playwright-core, pinned by package-lock.json) when
# it is missing. Screenshots go to build-web/screenshots/. Further arguments go to node's test runner
# (--test-name-pattern=Hint runs one test).
set -euo pipefail
cd "$(dirname "$0")/.."

page=$(web/build.sh | tail -n 1)
cd web/tests
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund >&2
fi
KLONDIKE_WEB_PAGE=$page exec node --test --test-concurrency=1 "$@"

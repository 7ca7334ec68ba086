// Figures of the web page beside the desktop build, printed as a table: the download (wasm, script, data;
// gzipped as a server would send them), the time from navigation to the first drawn deal, and the frame
// time during a drag. It also writes screenshots of one round, the same in each, from the page as a phone
// and as a desktop and from the desktop build at the same sizes, to build-web/screenshots/compare-*.png.
//
//     node web/tests/measure.mjs        (after scripts/web --build-only and scripts/build)
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { Game, cardName, emulations, findRunMove, launchBrowser, pageFolder, screenshotFolder, servePage, waitFor } from './support/page.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const desktopGame = path.join(root, 'build/src/klondike');
const Seed = 7;

const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const ms = (value) => `${value.toFixed(1)} ms`;
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;

function folderBytes(folder) {
  let total = 0;
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    total += entry.isDirectory() ? folderBytes(file) : statSync(file).size;
  }
  return total;
}

// The desktop game driven by scripted play over standard input; each command's answer lines are read.
class DesktopGame {
  constructor(args) {
    this.started = performance.now();
    this.process = spawn(desktopGame, ['--headless', '--script', '-', ...args], {
      env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' }, stdio: ['pipe', 'pipe', 'pipe'] });
    this.lines = [];
    this.waiting = [];
    this.errors = '';
    this.process.stderr.on('data', (chunk) => { this.errors += chunk; });
    this.exited = new Promise((resolve) => this.process.on('exit', resolve));
    this.exited.then((code) => {
      for (const answer of this.waiting) answer(null);
      if (code !== 0) console.error(`the desktop game ended with ${code}:\n${this.errors.split('\n').filter((l) => !l.startsWith('[info]')).join('\n')}`);
    });
    let buffer = '';
    this.process.stdout.on('data', (chunk) => {
      buffer += chunk;
      let newline;
      while ((newline = buffer.indexOf('\n')) >= 0) {
        const line = buffer.slice(0, newline);
        buffer = buffer.slice(newline + 1);
        const next = this.waiting.shift();
        if (next) next(line);
        else this.lines.push(line);
      }
    });
  }

  send(command) { this.process.stdin.write(command + '\n'); }

  async dump() {
    this.send('dump -');
    const line = this.lines.shift() ?? await new Promise((resolve) => this.waiting.push(resolve));
    if (line === null) throw new Error('the desktop game ended before it answered');
    return JSON.parse(line);
  }

  async quit() {
    this.send('quit');
    await this.exited;
  }
}

// A round on the desktop: consent given and the daily bonus collected, a few hints played; returns the
// data folder holding it.
async function prepareRound() {
  const data = mkdtempSync(path.join(tmpdir(), 'klondike-round-'));
  const game = new DesktopGame(['--data-dir', data, '--seed', String(Seed), '--fixed-dt', '0.0166667', '--size', '1170x2532']);
  game.send('frames 5');
  game.send('press Accept');
  game.send('seconds 3');
  game.send('press CollectButton');
  game.send('seconds 3'); // the panel's curtains fade out
  game.send('idle');
  for (let i = 0; i < 6; ++i) {
    game.send('press Hint');
    game.send('idle');
  }
  await game.dump();
  await game.quit();
  return data;
}

async function desktopScreenshots(data) {
  for (const [name, size] of [['phone', '1170x2532'], ['desktop', '1280x800']]) {
    const game = new DesktopGame(['--data-dir', data, '--fixed-dt', '0.0166667', '--size', size,
      '--now', '2027-01-03T12:00']);
    game.send('seconds 2');
    game.send('idle');
    game.send(`screenshot ${path.join(screenshotFolder, `compare-${name}-desktop-build.png`)}`);
    await game.dump();
    await game.quit();
  }
}

// From the start of the process to a dump that shows the deal, in real time (no fixed step).
async function desktopTimeToDeal(data) {
  const game = new DesktopGame(['--data-dir', data, '--size', '1170x2532']);
  let dump;
  do {
    game.send('frames 1');
    dump = await game.dump();
  } while (dump.Scene !== 'Game' || dump.State === null);
  const elapsed = performance.now() - game.started;
  await game.quit();
  return elapsed;
}

// The desktop build's frames during a drag of the same card, headless on a fixed step (frames back to back,
// each built in full and compared; pixels drawn only for screenshots): the wall time of the drag's frames
// over their number.
async function desktopDragFrames(data) {
  const game = new DesktopGame(['--data-dir', data, '--fixed-dt', '0.0166667', '--size', '1170x2532']);
  game.send('seconds 1');
  game.send('idle');
  const dump = await game.dump();
  const card = dragCard(dump);
  const [x, y] = dump.Cards[card].Press;
  const steps = 300;
  const start = performance.now();
  game.send(`drag ${x} ${y} ${x + 300} ${y + 900} ${steps}`);
  await game.dump();
  const perFrame = (performance.now() - start) / (steps + 2);
  await game.quit();
  return perFrame;
}

// The card a drag measures: the bottom of a run when there is one, else the last column's top card.
function dragCard(dump) {
  const run = findRunMove(dump);
  if (run) return run.card;
  const last = dump.State.Tableau.at(-1).List;
  return Object.keys(dump.Cards).find((name) => dump.Cards[name].Pile === 'Tableau6'
    && dump.Cards[name].Open && name === cardName(last.at(-1)));
}

// Puts the desktop's store into the page's IndexedDB: the page opened on a scene that does not exist
// stops the game at once but keeps its data folder mounted and loaded.
async function storeRoundInPage(game, url, prefs) {
  await game.goto(`${url}?scene=None`);
  const saves = await game.savesSoFar();
  await game.page.evaluate((text) => {
    Module.FS.writeFile('/data/prefs.json', text);
    Module.saveDataFolder();
  }, prefs);
  await game.waitForSaved(saves);
}

// Work per frame (the game's frame function alone) and the interval between frames, during a drag of a run.
async function pageDragFrames(game) {
  const card = dragCard(await game.dump());
  const from = await game.cardPoint(card);
  const to = { x: from.x + 100, y: from.y + 300 };
  await game.page.evaluate(() => {
    window.frameWork = [];
    window.frameStarts = [];
    Module.preMainLoop = () => { window.frameStart = performance.now(); window.frameStarts.push(window.frameStart); };
    Module.postMainLoop = () => window.frameWork.push(performance.now() - window.frameStart);
  });
  await game.drag(from, to, 60);
  const { work, starts } = await game.page.evaluate(() => {
    delete Module.preMainLoop;
    delete Module.postMainLoop;
    return { work: window.frameWork, starts: window.frameStarts };
  });
  const intervals = starts.slice(1).map((t, i) => t - starts[i]);
  return { work, intervals };
}

async function main() {
  const sizes = {};
  for (const file of ['klondike.wasm', 'klondike.js', 'klondike.worker.js', 'klondike.data', 'index.html']) {
    const bytes = readFileSync(path.join(pageFolder, file));
    sizes[file] = { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
  }
  const desktopBinary = statSync(desktopGame).size;
  const desktopResources = folderBytes(path.join(root, 'build/resources'));

  const data = await prepareRound();
  const prefs = readFileSync(path.join(data, 'prefs.json'), 'utf8');
  await desktopScreenshots(data);
  const desktopStart = [];
  for (let i = 0; i < 3; ++i) desktopStart.push(await desktopTimeToDeal(data));
  const desktopDrag = await desktopDragFrames(data);

  const server = await servePage();
  const browser = await launchBrowser();
  const figures = {};
  for (const emulation of emulations) {
    const game = await Game.open(browser, emulation, `${server.url}?scene=None`);
    await storeRoundInPage(game, server.url, prefs);
    const times = [];
    for (let i = 0; i < 3; ++i) {
      const start = Date.now();
      await game.goto(`${server.url}?now=2027-01-03T12:00`);
      await game.waitForDump('the deal', (d) => d.Scene === 'Game' && d.State !== null, 60000);
      times.push(Date.now() - start);
    }
    await game.idle();
    await game.page.waitForTimeout(1500);
    await game.screenshot('compare');
    figures[emulation.name] = { times, ...(await pageDragFrames(game)) };
    await game.close();
  }
  await browser.close();
  server.stop();

  console.log('Download (raw / gzip -9):');
  for (const [file, size] of Object.entries(sizes)) console.log(`  ${file.padEnd(20)} ${kib(size.raw).padStart(10)} / ${kib(size.gzip)}`);
  const total = Object.values(sizes).reduce((sum, s) => sum + s.gzip, 0);
  console.log(`  total gzipped        ${kib(total)}`);
  console.log(`  desktop build: program ${kib(desktopBinary)} (with debug information), resources ${kib(desktopResources)}`);
  console.log('Time to the first drawn deal (stored round, consent on record; three runs):');
  for (const [name, f] of Object.entries(figures)) console.log(`  page as ${name.padEnd(8)} ${f.times.map((t) => `${t} ms`).join(', ')}`);
  console.log(`  desktop build    ${desktopStart.map((t) => `${t.toFixed(0)} ms`).join(', ')} (process start to the deal, headless)`);
  console.log('Frame time during a drag (the frame function\'s own work; interval between frames):');
  for (const [name, f] of Object.entries(figures)) {
    console.log(`  page as ${name.padEnd(8)} work mean ${ms(mean(f.work))}, p95 ${ms(percentile(f.work, 0.95))}, max ${ms(Math.max(...f.work))}` +
      ` over ${f.work.length} frames; interval mean ${ms(mean(f.intervals))}, p95 ${ms(percentile(f.intervals, 0.95))}`);
  }
  console.log(`  desktop build    ${ms(desktopDrag)} a frame (headless, 1170 x 2532, frames back to back)`);
}

await main();

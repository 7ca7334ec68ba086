// The browser tests' view of the game's page: a server of our own for build-web/page, Debian's chromium
// driven by playwright-core, and a Game that asks the running game through its page probe
// (src/engine/script/PageProbe.cpp) and touches or clicks it through the browser's own input.
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const pageFolder = process.env.KLONDIKE_WEB_PAGE || path.join(root, 'build-web/page');
export const screenshotFolder = path.join(root, 'build-web/screenshots');

// The two emulations every test runs in: a phone held upright (touch, at its pixel ratio) and a desktop
// window (mouse).
export const emulations = [
  { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { name: 'desktop', viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
];

// Serves the page with web/serve.py on a free port; returns its address and a stop function.
export async function servePage() {
  const server = spawn('python3', [path.join(root, 'web/serve.py'), pageFolder, '--port', '0', '--quiet'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const [line] = await once(server.stdout, 'data');
  const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(line.toString());
  if (!address) throw new Error(`the page server said: ${line}`);
  return { url: address[0], stop: () => server.kill() };
}

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('no chromium on PATH (Debian package chromium; scripts/web installs it)');
  }
}

export async function launchBrowser() {
  // WebGL on chromium's software rasteriser, as a machine without a GPU has it.
  return chromium.launch({ executablePath: chromiumPath(), headless: true,
    args: ['--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'] });
}

// Polls until check returns a value other than undefined/false; throws what it last saw after timeout ms.
export async function waitFor(what, check, timeout = 20000, interval = 50) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    last = await check();
    if (last !== undefined && last !== false && last !== null) return last;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, interval));
  }
}

const rankNames = ['A', '2', '3', '4', '5', '6', '7', '8', '9', 'T', 'J', 'Q', 'K'];
const suitNames = ['H', 'D', 'S', 'C']; // CardSuit's order
export const cardName = (card) => rankNames[card.Rank] + suitNames[card.Suit];
export const isRed = (card) => card.Suit <= 1;

export class Game {
  constructor(page, emulation) {
    this.page = page;
    this.emulation = emulation;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(error.message));
    // The game's own error lines (Log::Error), which reach the console as "[error] ...".
    page.on('console', (message) => {
      if (message.text().startsWith('[error]')) this.errors.push(message.text());
    });
  }

  static async open(browser, emulation, url) {
    const { name, ...options } = emulation;
    const context = await browser.newContext(options);
    const game = new Game(await context.newPage(), emulation);
    game.context = context;
    await game.goto(url);
    return game;
  }

  async goto(url) {
    this.started = Date.now();
    await this.page.goto(url);
    await this.waitForProbe();
  }

  async reload() {
    await this.page.reload();
    await this.waitForProbe();
  }

  async waitForProbe() {
    await this.page.waitForFunction(() => window.Module && Module.calledRun && Module._klondike_dump, null,
      { timeout: 60000 });
  }

  // A question to the page probe: the parsed answer; an answer with "error" throws it.
  async ask(name, argument) {
    const answer = await this.page.evaluate(([fn, arg]) =>
      JSON.parse(arg === undefined ? Module.UTF8ToString(Module['_' + fn]())
        : Module.ccall(fn, 'string', ['string'], [arg])), [name, argument]);
    if (answer && answer.error) throw new Error(`${name}(${argument ?? ''}): ${answer.error}`);
    return answer;
  }

  dump() { return this.ask('klondike_dump'); }
  cardPoint(card) { return this.ask('klondike_card_point', card); }
  pilePoint(pile) { return this.ask('klondike_pile_point', pile); }
  buttonPoint(name) { return this.ask('klondike_button_point', name); }

  // No card moves and no tween or routine of the table runs, for a few frames in a row.
  async idle() {
    let still = 0;
    await waitFor('the table to come to rest', async () => {
      still = (await this.page.evaluate(() => Module._klondike_is_idle())) ? still + 1 : 0;
      return still >= 3;
    });
  }

  async tap(point) {
    if (this.emulation.hasTouch) await this.page.touchscreen.tap(point.x, point.y);
    else await this.page.mouse.click(point.x, point.y);
  }

  // A press, steps moves (one every frame or so) and a release: a finger on the phone, the mouse otherwise.
  async drag(from, to, steps = 12) {
    const at = (i) => ({ x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
    if (!this.emulation.hasTouch) {
      await this.page.mouse.move(from.x, from.y);
      await this.page.mouse.down();
      for (let i = 1; i <= steps; ++i) await this.page.mouse.move(at(i).x, at(i).y);
      await this.page.mouse.up();
      return;
    }
    const cdp = await this.page.context().newCDPSession(this.page);
    const touch = (type, point) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
    await touch('touchStart', from);
    for (let i = 1; i <= steps; ++i) {
      await touch('touchMove', at(i));
      await this.page.waitForTimeout(16);
    }
    await touch('touchEnd');
    await cdp.detach();
  }

  async press(button) {
    await this.tap(await this.buttonPoint(button));
  }

  // The back key as a player gives it: the browser's back (a phone's back gesture), or Escape on a desktop.
  async back() {
    if (this.emulation.isMobile) await this.page.goBack({ waitUntil: 'commit' }).catch(() => {});
    else await this.page.keyboard.press('Escape');
  }

  async waitForDump(what, predicate, timeout) {
    return waitFor(what, async () => {
      const dump = await this.dump();
      return predicate(dump) ? dump : undefined;
    }, timeout);
  }

  // From the consent screen (on a first visit) to the table at rest, the daily bonus collected.
  async reachTable() {
    let dump = await this.waitForDump('a scene', (d) => d.Scene === 'Gdpr' || d.Scene === 'Game');
    if (dump.Scene === 'Gdpr' && !dump.Consent) {
      await waitFor('the Accept button', () => this.buttonPoint('Accept').catch(() => undefined));
      await this.press('Accept');
    }
    dump = await this.waitForDump('the deal', (d) => d.Scene === 'Game' && d.State !== null);
    if (dump.Panels.DailyBonusPanel) {
      await waitFor('the bonus button', () => this.buttonPoint('CollectButton').catch(() => undefined));
      await this.press('CollectButton');
      await this.waitForDump('the bonus panel to close', (d) => !d.Panels.DailyBonusPanel);
    }
    await this.idle();
    return this.dump();
  }

  async screenshot(name) {
    mkdirSync(screenshotFolder, { recursive: true });
    const file = path.join(screenshotFolder, `${this.emulation.name}-${name}.png`);
    await this.page.screenshot({ path: file });
    return file;
  }

  // Resolves once every write so far has reached IndexedDB (the page's saves are idle and one finished
  // after the given count).
  async waitForSaved(savesBefore) {
    await waitFor('the stored data to reach IndexedDB', () =>
      this.page.evaluate((before) => !Module.dataSaving && Module.dataSaves > before, savesBefore));
  }

  savesSoFar() { return this.page.evaluate(() => Module.dataSaves); }

  async close() { await this.context.close(); }
}

// The game's columns from a dump: each column's cards bottom to top with their names and whether they
// are face up.
export function columnsOf(dump) {
  return dump.State.Tableau.map((pile) => pile.List.map((card) => {
    const name = cardName(card);
    return { ...card, name, open: dump.Cards[name].Open };
  }));
}

// Whether card may go onto a column whose top is top (undefined: an empty column).
export function fitsOnColumn(card, top) {
  if (!top) return card.Rank === 12;
  return top.open && isRed(top) !== isRed(card) && top.Rank === card.Rank + 1;
}

// A face-up run of two or more cards, its bottom card movable onto another column.
export function findRunMove(dump) {
  const columns = columnsOf(dump);
  for (let from = 0; from < columns.length; ++from) {
    const first = columns[from].findIndex((card) => card.open);
    if (first < 0 || columns[from].length - first < 2) continue;
    const bottom = columns[from][first];
    for (let to = 0; to < columns.length; ++to) {
      if (to === from || (first === 0 && bottom.Rank === 12)) continue;
      if (fitsOnColumn(bottom, columns[to].at(-1)))
        return { card: bottom.name, length: columns[from].length - first, from: `Tableau${from}`, to: `Tableau${to}` };
    }
  }
  return undefined;
}

export const pileCounts = (dump) => ({
  Hand: dump.State.Hand.List.length,
  Waste: dump.State.Waste.List.length,
  Foundations: dump.State.Foundations.map((p) => p.List.length),
  Tableau: dump.State.Tableau.map((p) => p.List.length),
});

// The piles alone (the time runs on).
export const piles = (dump) => JSON.stringify([dump.State.Hand, dump.State.Waste, dump.State.Foundations, dump.State.Tableau]);

// The game's page as a player meets it, in headless chromium, once as a phone (touch) and once as a
// desktop (mouse): the deal shows, taps draw and move, a drag moves a run, Hint and Undo work, a reload
// resumes the round with its coins from IndexedDB, a turn of the device is followed, Share reaches the
// browser, and the back key opens the quit popup. What the tests check is the game's own state (the page probe's dump), not pixels.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import {
  Game, cardName, columnsOf, emulations, findRunMove, fitsOnColumn, launchBrowser, pileCounts, piles, servePage, waitFor,
} from './support/page.mjs';

const Seed = 7;

// A card a tap moves: a column's top or the waste's top that fits a foundation or another column.
function findTapMove(dump) {
  const columns = columnsOf(dump);
  const foundationTops = dump.State.Foundations.map((pile) => pile.List.at(-1));
  const fitsFoundation = (card) => foundationTops.some((top) =>
    top ? top.Suit === card.Suit && top.Rank === card.Rank - 1 : card.Rank === 0);
  const candidates = columns.map((column) => column.at(-1)).filter(Boolean);
  const waste = dump.State.Waste.List.at(-1);
  if (waste) candidates.push({ ...waste, name: cardName(waste), open: true });
  for (const card of candidates) {
    const others = columns.filter((column) => column.at(-1)?.name !== card.name);
    if (fitsFoundation(card) || others.some((column) => column.length > 0 && fitsOnColumn(card, column.at(-1))))
      return card.name;
  }
  return undefined;
}

for (const emulation of emulations) {
  describe(`the page as a ${emulation.name}`, () => {
    let server;
    let browser;
    let game;
    const url = () => `${server.url}?seed=${Seed}`;

    before(async () => {
      server = await servePage();
      browser = await launchBrowser();
      game = await Game.open(browser, emulation, url());
    });

    after(async () => {
      await game?.close();
      await browser?.close();
      server?.stop();
    });

    it('loads and shows a deal', async () => {
      const dump = await game.reachTable();
      assert.deepEqual(pileCounts(dump), { Hand: 24, Waste: 0, Foundations: [0, 0, 0, 0], Tableau: [1, 2, 3, 4, 5, 6, 7] });
      for (const column of columnsOf(dump))
        assert.deepEqual(column.map((card) => card.open), column.map((_, i) => i === column.length - 1));
      await game.screenshot('deal');
      assert.deepEqual(game.errors, []);
    });

    it('a tap on the stock draws a card', async () => {
      const before = await game.dump();
      await game.tap(await game.pilePoint('Hand'));
      await game.idle();
      const after = await game.dump();
      assert.equal(after.State.Waste.List.length, before.State.Waste.List.length + 1);
      assert.equal(after.State.Hand.List.length, before.State.Hand.List.length - 1);
      assert.equal(after.Moves, before.Moves + 1);
    });

    it('a tap on a card moves it', async () => {
      let dump = await game.dump();
      let card = findTapMove(dump);
      for (let draws = 0; !card && draws < 24; ++draws) {
        await game.tap(await game.pilePoint('Hand'));
        await game.idle();
        dump = await game.dump();
        card = findTapMove(dump);
      }
      assert.ok(card, 'no card of the deal can be moved by a tap');
      const pile = dump.Cards[card].Pile;
      await game.tap(await game.cardPoint(card));
      await game.idle();
      const after = await game.dump();
      assert.notEqual(after.Cards[card].Pile, pile, `${card} stayed on ${pile}`);
      assert.equal(after.Moves, dump.Moves + 1);
    });

    it('a drag moves a run', async () => {
      let dump = await game.waitForDump('the solver', (d) => d.Solver === 'Solved', 60000);
      let run = findRunMove(dump);
      for (let hints = 0; !run && hints < 60; ++hints) {
        await game.press('Hint');
        await game.idle();
        dump = await game.dump();
        run = findRunMove(dump);
      }
      assert.ok(run, 'play by hints reached no run to drag');
      const from = await game.cardPoint(run.card);
      const to = await game.pilePoint(run.to);
      await game.drag(from, to);
      await game.idle();
      const after = await game.dump();
      const toBefore = dump.State.Tableau[Number(run.to.slice(7))].List.length;
      assert.equal(after.State.Tableau[Number(run.to.slice(7))].List.length, toBefore + run.length);
      assert.equal(after.Cards[run.card].Pile, run.to);
      await game.screenshot('after-drag');
    });

    it('Hint makes a move and Undo takes it back', async () => {
      const before = await game.waitForDump('the solver', (d) => d.Solver === 'Solved', 60000);
      await game.press('Hint');
      await game.idle();
      const hinted = await game.dump();
      assert.equal(hinted.Moves, before.Moves + 1);
      assert.notEqual(piles(hinted), piles(before));
      await game.press('Undo');
      await game.idle();
      const undone = await game.dump();
      assert.equal(piles(undone), piles(before));
    });

    it('a reload resumes the same round with the same coins', async () => {
      await game.idle();
      // The store writes at the end of the frame that changed it, and the page then saves to IndexedDB;
      // once a second passes with no save running or finished, everything is there.
      let saves = -1;
      let quietSince = Date.now();
      await waitFor('the stored data to settle', async () => {
        const now = await game.page.evaluate(() => (Module.dataSaving ? -1 : Module.dataSaves));
        if (now !== saves) {
          saves = now;
          quietSince = Date.now();
        }
        return saves > 0 && Date.now() - quietSince > 1000;
      });
      const before = await game.dump();
      await game.reload();
      const after = await game.reachTable();
      assert.equal(piles(after), piles(before));
      assert.equal(after.Coins, before.Coins);
      assert.equal(after.Moves, before.Moves);
    });

    it('the page follows a turn of the device, drawn at its pixel ratio', async () => {
      const { width, height } = emulation.viewport;
      const canvasPixels = () => game.page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        return { width: canvas.width, height: canvas.height, ratio: devicePixelRatio,
          cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight };
      });
      for (const [w, h] of [[height, width], [width, height]]) {
        await game.page.setViewportSize({ width: w, height: h });
        const dump = await game.waitForDump(`the table at ${w} x ${h}`, (d) => d.Portrait === h > w, 10000);
        const canvas = await waitFor('the canvas to follow', async () => {
          const c = await canvasPixels();
          return c.width === Math.round(w * c.ratio) && c.height === Math.round(h * c.ratio) ? c : undefined;
        }, 10000);
        assert.deepEqual([canvas.cssWidth, canvas.cssHeight], [w, h]);
        await game.idle();
        await game.screenshot(h > w ? 'portrait' : 'landscape');
        assert.equal(dump.Portrait, h > w);
      }
    });

    it('Share hands the text and the picture to the browser', async () => {
      await game.press('Settings');
      await game.waitForDump('the settings panel', (d) => d.Panels.SettingsPanel === true, 10000);
      await waitFor('the Share button', () => game.buttonPoint('Share').catch(() => undefined));
      if (emulation.isMobile) {
        // A phone's browser has a share sheet; this one stands in for it and keeps the request.
        await game.page.evaluate(() => {
          navigator.canShare = () => true;
          navigator.share = async (request) => {
            window.sharedRequest = { title: request.title, text: request.text,
              files: (request.files || []).map((file) => ({ name: file.name, type: file.type, size: file.size })) };
          };
        });
        await game.press('Share');
        const shared = await waitFor('the share request', () => game.page.evaluate(() => window.sharedRequest));
        assert.ok(shared.text.length > 0);
        assert.deepEqual(shared.files.map((file) => [file.name, file.type]), [['klondike.png', 'image/png']]);
        assert.ok(shared.files[0].size > 1000, `a picture of ${shared.files[0].size} bytes`);
      } else {
        // Without a share sheet: the text to the clipboard, the picture as a download.
        await game.context.grantPermissions(['clipboard-read', 'clipboard-write']);
        await game.page.evaluate(() => Object.defineProperty(navigator, 'share', { value: undefined, configurable: true }));
        const download = game.page.waitForEvent('download', { timeout: 10000 });
        await game.press('Share');
        assert.equal((await download).suggestedFilename(), 'klondike.png');
        const copied = await waitFor('the copied text', () => game.page.evaluate(() => navigator.clipboard.readText()));
        assert.ok(copied.length > 0);
      }
      await game.back();
      await game.waitForDump('the settings panel to close', (d) => d.Panels.SettingsPanel === false, 10000);
      await game.idle();
    });

    it('the back key opens the quit popup', async () => {
      assert.equal((await game.dump()).Panels.QuitGamePopup, false);
      await game.back();
      await game.waitForDump('the quit popup', (d) => d.Panels.QuitGamePopup === true, 10000);
      await game.screenshot('quit-popup');
      assert.deepEqual(game.errors, []);
    });
  });
}

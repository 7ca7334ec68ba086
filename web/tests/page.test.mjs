// The page before the game: what a player sees when the browser cannot run it.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { emulations, launchBrowser, servePage } from './support/page.mjs';

describe('the page where the game cannot run', () => {
  let server;
  let browser;

  before(async () => {
    server = await servePage();
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    server?.stop();
  });

  it('names the headers a host must send instead of starting the game', async () => {
    const { name, ...options } = emulations[0];
    const context = await browser.newContext(options);
    const page = await context.newPage();
    // The same files from a host that sends no isolation headers.
    await page.route('**/*', async (route) => {
      const response = await route.fetch();
      const headers = { ...response.headers() };
      delete headers['cross-origin-opener-policy'];
      delete headers['cross-origin-embedder-policy'];
      await route.fulfill({ response, headers });
    });
    const requested = [];
    page.on('request', (request) => requested.push(new URL(request.url()).pathname));
    await page.goto(server.url);
    const status = await page.locator('#status').textContent();
    assert.match(status, /Cross-Origin-Opener-Policy: same-origin/);
    assert.match(status, /Cross-Origin-Embedder-Policy: require-corp/);
    assert.ok(await page.locator('#cover').isVisible());
    assert.ok(!requested.includes('/klondike.js'), 'the game was loaded all the same');
    await context.close();
  });

  it('says so when the browser has no WebAssembly', async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => { delete window.WebAssembly; });
    const page = await context.newPage();
    await page.goto(server.url);
    assert.match(await page.locator('#status').textContent(), /no WebAssembly/);
    await context.close();
  });
});

'use strict';
// What a phone on a slow network waits for: the bytes the page fetches, as sent (compressed), and when its
// first frame is drawn, with the network at 10 Mbit/s and 40 ms and the CPU four times slower. Each run opens
// the page afresh, with no cache; the menu (the page as it opens) and the house (?scene=1) are measured apart.
// Usage: PLAYWRIGHT_CORE=path node measure.js URL [RUNS]
const { chromium } = require(process.env.PLAYWRIGHT_CORE);
const { slowPhonePage } = require('./slowPhone');

const base = process.argv[2];
const runs = Number(process.argv[3] || process.env.CRONEHOUSE_WEB_RUNS || 5);
const label = base.endsWith('/threads/') ? 'threaded' : 'single-threaded';

async function once(context, query) {
  const { page, own, cdp } = await slowPhonePage(context, base);
  let bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  await page.goto(`${base}${query}`, { waitUntil: 'commit' });
  const find = (pattern) => own.map((l) => l.match(pattern)).find(Boolean);
  let first = null;
  for (const deadline = Date.now() + 90000; !first && Date.now() < deadline; await page.waitForTimeout(100))
    first = find(/first frame drawn at (\d+) ms/);
  // The page's last fetches (the icons) may finish after its first frame.
  await page.waitForTimeout(1000);
  const ready = find(/code ready at (\d+) ms/);
  await page.close();
  return { first: first ? Number(first[1]) : NaN, ready: ready ? Number(ready[1]) : NaN, bytes };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function main() {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--enable-unsafe-swiftshader', '--no-sandbox'],
  });
  try {
    for (const [name, query] of [['menu', ''], ['house', '?scene=1']]) {
      const results = [];
      for (let i = 0; i < runs; i++) {
        const context = await browser.newContext({
          viewport: { width: 844, height: 390 }, deviceScaleFactor: Number(process.env.CRONEHOUSE_WEB_SCALE || 1),
          isMobile: true, hasTouch: true,
        });
        results.push(await once(context, query));
        await context.close();
      }
      const firsts = results.map((r) => r.first);
      console.log(`${label} ${name}: first frame median ${median(firsts)} ms (runs: ${firsts.join(', ')}); ` +
        `code ready median ${median(results.map((r) => r.ready))} ms; ` +
        `fetched ${Math.round(median(results.map((r) => r.bytes)) / 1024)} KB`);
    }
  } finally {
    await browser.close();
  }
}

main().catch((e) => {
  console.log(`measure failed: ${e.stack || e}`);
  process.exit(1);
});

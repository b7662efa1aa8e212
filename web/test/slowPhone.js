'use strict';
// A page of the site on a phone on a slow network (10 Mbit/s, 40 ms) with a CPU four times slower, not yet
// pointed at the game: `own` gathers its console lines, and `cdp` is its DevTools session.
async function slowPhonePage(context, base) {
  const page = await context.newPage();
  const own = [];
  page.on('console', (m) => own.push(m.text()));
  // First an isolated page of the same site, so that the game's page keeps the process being throttled.
  await page.goto(`${base}manifest.webmanifest`);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8,
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  return { page, own, cdp };
}

module.exports = { slowPhonePage };

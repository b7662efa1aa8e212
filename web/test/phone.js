'use strict';
// Plays the browser build as a phone held sideways would: 844 x 390 points with a touch screen, at the scale
// CRONEHOUSE_WEB_SCALE gives (3 by default, as on a phone); then opens it as a desktop browser would.
// It reads the page only through its console, never through evaluate(): a call from the test would count as
// a user activation and hide a page that starts its sound on no real touch.
// Usage: PLAYWRIGHT_CORE=path node phone.js URL
const { chromium } = require(process.env.PLAYWRIGHT_CORE);
const zlib = require('zlib');
const { slowPhonePage } = require('./slowPhone');

const base = process.argv[2];
const label = base.endsWith('/threads/') ? 'threaded' : 'single-threaded';
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'} - ${label}: ${what}`);
  if (!ok) failures.push(what);
}

const lines = [];
function waitForLine(pattern, ms, from = 0) {
  const deadline = Date.now() + ms;
  return new Promise((resolve) => {
    (function poll() {
      for (let i = from; i < lines.length; i++) {
        const m = lines[i].match(pattern);
        if (m) return resolve(m);
      }
      if (Date.now() > deadline) return resolve(null);
      setTimeout(poll, 100);
    })();
  });
}

// The player's latest traced position (the page runs the game with --trace /dev/stdout).
function playerPosition() {
  for (let i = lines.length - 1; i >= 0; i--) {
    if (!lines[i].startsWith('{')) continue;
    try {
      const player = JSON.parse(lines[i]).objects.Player;
      if (player) return player.position;
    } catch (e) {
      // a line cut by the console is skipped
    }
  }
  return null;
}

// The share of pixels brighter than black in a PNG screenshot (8-bit RGB or RGBA, as Chromium writes them).
function litShare(png) {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20), channels = png[25] === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const size = png.readUInt32BE(at), type = png.toString('ascii', at + 4, at + 8);
    if (type === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + size));
    at += 12 + size;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  let previous = Buffer.alloc(stride), lit = 0;
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? row[x - channels] : 0, b = previous[x], c = x >= channels ? previous[x - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[x] = (row[x] + add) & 0xff;
    }
    for (let x = 0; x < width; x++) {
      const i = x * channels;
      if (row[i] + row[i + 1] + row[i + 2] > 24) lit++;
    }
    previous = row;
  }
  return lit / (width * height);
}

// A phone on a slow network (10 Mbit/s, 40 ms) with a CPU four times slower: how long the first frame takes.
// Reported, not asserted: this machine's load moves it more than the page does.
async function firstFrameOnASlowPhone(context) {
  const { page, own } = await slowPhonePage(context, base);
  await page.goto(base, { waitUntil: 'commit' });
  const deadline = Date.now() + 60000;
  let first = null;
  while (!first && Date.now() < deadline) {
    first = own.map((l) => l.match(/first frame drawn at (\d+) ms/)).find(Boolean);
    await new Promise((r) => setTimeout(r, 100));
  }
  const ready = own.map((l) => l.match(/code ready at (\d+) ms/)).find(Boolean);
  console.log(`# ${label}: first frame on a throttled phone (10 Mbit/s, 40 ms, CPU x 4): ${first ? first[1] + ' ms' : 'none within 60 s'} (code ready at ${ready ? ready[1] + ' ms' : '?'})`);
  check(own.some((l) => /Scene 0 "MainMenu" loaded/.test(l)), 'the page opens on the main menu');
  await page.close();
}

// A desktop browser: no touch screen, so the menu is played with the keyboard.
async function desktopStartsTheHouse(browser) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const own = [];
  page.on('console', (m) => own.push(m.text()));
  page.on('pageerror', (e) => own.push(`page error: ${e.message}`));
  await page.goto(base, { waitUntil: 'commit' });
  const seen = async (pattern, ms) => {
    for (const deadline = Date.now() + ms; Date.now() < deadline; await page.waitForTimeout(100))
      if (own.some((l) => pattern.test(l))) return true;
    return false;
  };
  check(await seen(/first frame drawn/, 60000) && await seen(/Scene 0 "MainMenu" loaded/, 1000),
    'a desktop browser opens on the main menu');
  // A first visit shows the photosensitivity notice over the menu: Return reads it, and the next starts.
  for (let i = 0; i < 2 && !own.some((l) => /Scene 1 "GameScene" loaded/.test(l)); i++) {
    await page.waitForTimeout(1500);
    await page.keyboard.press('Enter');
  }
  check(await seen(/Scene 1 "GameScene" loaded/, 60000), 'Return on the desktop menu starts the house');
  await context.close();
}

async function main() {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    // WebGL 2 through the software path; root needs no sandbox of its own inside this one.
    args: ['--enable-unsafe-swiftshader', '--no-sandbox', '--autoplay-policy=user-gesture-required'],
  });
  try {
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: Number(process.env.CRONEHOUSE_WEB_SCALE || 3),
      isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    const keep = (text) => {
      lines.push(text);
      if (process.env.CRONEHOUSE_WEB_VERBOSE) console.log(`  | ${text}`);
    };
    page.on('console', (m) => keep(m.text()));
    page.on('pageerror', (e) => keep(`page error: ${e.message}`));

    const opened = Date.now();
    await page.goto(`${base}?scene=1&trace=/dev/stdout&trace-every=0.5&trace-objects=Player,DayManager`, { waitUntil: 'commit' });
    const first = await waitForLine(/first frame drawn at (\d+) ms/, 60000);
    check(first, 'the first frame is drawn');
    const ready = await waitForLine(/code ready at (\d+) ms/, 1000);
    if (first) console.log(`# ${label}: code ready at ${ready ? ready[1] : '?'} ms, first frame at ${first[1]} ms (${Date.now() - opened} ms after opening)`);
    check(await waitForLine(/Scene 1 "GameScene" loaded/, 1000), 'the house is loaded');
    // A cross-origin isolated page gets a process of its own: its DevTools session starts after it opened.
    const cdp = await context.newCDPSession(page);
    check(await waitForLine(/frames drawn: 60/, 60000), 'frames are drawn');
    check(await waitForLine(/"DayManager":\{[^}]*"currentDay":1/, 30000), 'the day cycle is on its first day');
    // The wake-up hides the player until it hands control back.
    check(await waitForLine(/"Player":\{"active":true/, 180000), 'the day cycle wakes the player');

    // The joystick sits 170 units from the lower left of a 1280 x 720 reference screen.
    const scale = Math.sqrt((844 / 1280) * (390 / 720));
    const stick = { x: 170 * scale, y: 390 - 170 * scale };
    const before = playerPosition();
    const touch = (type, y) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x: stick.x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }],
    });
    await touch('touchStart', stick.y);
    const walkFrom = lines.length;
    for (let i = 1; i <= 40; i++) {
      await touch('touchMove', stick.y - Math.min(i * 4, 60));
      await page.waitForTimeout(100);
    }
    await waitForLine(/^\{/, 5000, walkFrom);
    await page.waitForTimeout(1500);
    const after = playerPosition();
    await touch('touchEnd', stick.y);
    const walked = before && after ? Math.hypot(after[0] - before[0], after[2] - before[2]) : 0;
    console.log(`# ${label}: walked ${walked.toFixed(2)} units from ${JSON.stringify(before)} to ${JSON.stringify(after)}`);
    check(walked > 0.5, 'a held joystick walks the player through the house');
    check(await waitForLine(/audio running/, 5000), 'the sound starts on the first touch');

    const shot = await page.screenshot();
    const share = litShare(shot);
    console.log(`# ${label}: ${(share * 100).toFixed(1)} % of the screenshot is lit`);
    check(share > 0.05, 'the screenshot is not black');
    const errors = lines.filter((l) => /page error|Aborted|\bERROR\b|exception/i.test(l));
    check(errors.length === 0, `no errors in the console${errors.length ? ': ' + errors.slice(0, 3).join(' | ') : ''}`);
    await page.close();
    await firstFrameOnASlowPhone(context);
    await desktopStartsTheHouse(browser);
  } finally {
    await browser.close();
  }
  if (failures.length) {
    console.log(`--- ${label} console ---\n${lines.filter((l) => !l.startsWith('{')).join('\n')}`);
    process.exit(1);
  }
}

main().catch((e) => {
  console.log(`FAILED - ${label}: ${e.stack || e}`);
  process.exit(1);
});

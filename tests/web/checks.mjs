// The browser tests' named checks: each runs on when one fails, so that a
// run shows every check that fails, and the script's exit status says
// whether any did.
const failures = [];

export async function check(name, body) {
  try {
    await body();
    console.log('ok   ' + name);
  } catch (e) {
    failures.push(name);
    console.log('FAIL ' + name + '\n' + (e.stack || e));
  }
}

// Ends the run: status 1 when a check failed.
export function finish() {
  if (failures.length) {
    console.log(failures.length + ' failed');
    process.exit(1);
  }
}

// Waits until the page's editor has taken every input handed to it and
// sleeps in its wait again, or has ended: what it shows now follows from
// all of them. An input is queued by the time the browser has dispatched it,
// so a wait that begins with an empty queue comes after it was acted on.
export async function settled(page) {
  await page.waitForFunction(() => {
    const p = window.spritePage;
    const m = p && p.module;
    return Boolean(p && (p.ended !== null || (m && m.wakeEditor && m._page_pending() === 0)));
  });
}

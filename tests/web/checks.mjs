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

// The native build's runs, to hold the page's against: the same options, headless.
import { execFile } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

export const kNative = process.env.SWISHLINE_NATIVE ?? 'build/swishline';

// Runs `swishline --headless ARGS` in a fresh data folder; answers its standard output's lines.
export async function runNative(args) {
  const data = await mkdtemp(join(tmpdir(), 'swishline-native-'));
  try {
    const { stdout } = await run(kNative, ['--headless', '--data-dir', data, ...args],
      { timeout: 600_000, maxBuffer: 64 << 20 });
    return stdout.split('\n').filter((line) => line.length > 0);
  } finally {
    await rm(data, { recursive: true, force: true });
  }
}

// A stand-in for the host's bridge global that answers from a table of handlers
// and records every call it receives.
import type { VantorellIpc } from "../shell/core";

export type FakeHandler = (args: Record<string, unknown>) => unknown;

export interface RecordedCall {
  cmd: string;
  args: Record<string, unknown>;
}

export interface FakeBridge {
  ipc: VantorellIpc;
  calls: RecordedCall[];
  handlers: Record<string, FakeHandler>;
  commands(): string[];
  callsOf(cmd: string): RecordedCall[];
  uninstall(): void;
}

/** A handler that throws answers with `{ok: false, error}` carrying the thrown text. */
export function installFakeBridge(handlers: Record<string, FakeHandler> = {}): FakeBridge {
  const calls: RecordedCall[] = [];
  const ipc: VantorellIpc = {
    callbacks: {},
    send: vi.fn(async (text: string) => {
      const { cmd, args } = JSON.parse(text) as RecordedCall;
      calls.push({ cmd, args });
      const handler = handlers[cmd];
      if (!handler) return JSON.stringify({ ok: false, error: `Command ${cmd} not found` });
      try {
        const value = await handler(args);
        return JSON.stringify({ ok: true, value: value ?? null });
      } catch (error) {
        return JSON.stringify({ ok: false, error: error instanceof Error ? error.message : String(error) });
      }
    }),
  };
  window.__VANTORELL_IPC__ = ipc;
  return {
    ipc,
    calls,
    handlers,
    commands: () => calls.map((call) => call.cmd),
    callsOf: (cmd) => calls.filter((call) => call.cmd === cmd),
    uninstall: () => {
      delete window.__VANTORELL_IPC__;
    },
  };
}

/** A promise with its resolve and reject exposed, for answers that arrive on cue. */
export function deferred<T = unknown>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

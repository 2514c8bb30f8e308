import { invoke, transformCallback, unregisterCallback, type VantorellIpc } from "./core";

function installIpc(send: (text: string) => Promise<string>): VantorellIpc {
  const ipc: VantorellIpc = { send: vi.fn(send), callbacks: {} };
  window.__VANTORELL_IPC__ = ipc;
  return ipc;
}

afterEach(() => {
  delete window.__VANTORELL_IPC__;
});

describe("invoke", () => {
  it("sends compact JSON with an empty args object by default and resolves with the value", async () => {
    const ipc = installIpc(async () => '{"ok":true,"value":[1,"a"]}');
    await expect(invoke("list_available_monitors")).resolves.toEqual([1, "a"]);
    await invoke("present_main_window", { targetMonitorId: "primary" });
    expect(ipc.send).toHaveBeenNthCalledWith(1, '{"cmd":"list_available_monitors","args":{}}');
    expect(ipc.send).toHaveBeenNthCalledWith(2, '{"cmd":"present_main_window","args":{"targetMonitorId":"primary"}}');
  });

  it.each([
    ["a host error, unchanged", async () => '{"ok":false,"error":"Main window not found."}', "Main window not found."],
    ["a reply that is not JSON", async () => "<html>", expect.stringMatching(/JSON/)],
    ["a reply of another shape", async () => '{"value":1}', "Malformed reply to cmd."],
    ["a transport failure, as its text", async () => Promise.reject(new Error("pipe closed")), "pipe closed"],
  ])("rejects on %s", async (_name, send, expected) => {
    installIpc(send);
    await expect(invoke("cmd")).rejects.toEqual(expected);
  });

  it("rejects outside the host", async () => {
    await expect(invoke("load_launcher_language")).rejects.toBe("The host bridge is not available.");
  });

  it("matches replies to calls when they come back out of order", async () => {
    const pending: Array<(reply: string) => void> = [];
    installIpc((text) => new Promise((resolve) => pending.push(() => resolve(JSON.stringify({ ok: true, value: JSON.parse(text).cmd })))));
    const first = invoke("first");
    const second = invoke("second");
    pending[1]("");
    pending[0]("");
    await expect(Promise.all([first, second])).resolves.toEqual(["first", "second"]);
  });
});

describe("callbacks", () => {
  it("stores callbacks under fresh decimal ids; a once-callback removes itself", () => {
    const ipc = installIpc(async () => "");
    const seen: unknown[] = [];
    const kept = transformCallback((payload) => seen.push(["kept", payload]));
    const once = transformCallback((payload) => seen.push(["once", payload]), true);
    expect(once).not.toBe(kept);
    expect(Object.keys(ipc.callbacks).sort()).toEqual([String(kept), String(once)].sort());

    ipc.callbacks[String(once)]({ created: true });
    ipc.callbacks[String(kept)](1);
    ipc.callbacks[String(kept)](2);
    expect(ipc.callbacks[String(once)]).toBeUndefined();
    expect(seen).toEqual([["once", { created: true }], ["kept", 1], ["kept", 2]]);

    unregisterCallback(kept);
    expect(ipc.callbacks).toEqual({});
  });
});

// Lays a child web view showing the address the test passes (as the launcher's
// cover monitor text) at 100,100 400 x 300, and frames the same address at
// 600,100 400 x 300 inside this page. Paints itself red when a call failed.
const ipc = window.__VANTORELL_IPC__;
const call = async (cmd, args = {}) => {
  const reply = JSON.parse(await ipc.send(JSON.stringify({ cmd, args })));
  if (!reply.ok) throw new Error(reply.error);
  return reply.value;
};

function created(label) {
  return new Promise((resolve, reject) => {
    ipc.callbacks["1"] = resolve;
    ipc.callbacks["2"] = (message) => reject(new Error(message.payload.error));
    Promise.all([
      call("plugin:event|listen", { event: "child-webview-created", target: label, handler: 1 }),
      call("plugin:event|listen", { event: "child-webview-failed", target: label, handler: 2 }),
    ]).then(() =>
      call("plugin:webview|create_webview", {
        parent: "main", label, url: address, x: 0, y: 0, width: 100, height: 100, focus: false,
      }),
    ).catch(reject);
  });
}

let address;
(async () => {
  try {
    address = await call("load_launcher_cover_monitor");
    const label = "browser-tab-probe";
    await created(label);
    await call("plugin:webview|set_webview_auto_resize", { label, value: false });
    await call("plugin:webview|set_webview_position", { label, x: 100, y: 100 });
    await call("plugin:webview|set_webview_size", { label, width: 400, height: 300 });
    await call("plugin:webview|webview_show", { label });
    const frame = document.createElement("iframe");
    frame.src = address;
    document.body.append(frame);
  } catch (error) {
    document.body.style.background = "#ff0000";
    document.title = String(error);
  }
})();

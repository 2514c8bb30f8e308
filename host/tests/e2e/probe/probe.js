// Shows, as colours the end-to-end tests read from a screenshot:
// left half: blue on the first run with this data folder, yellow after a restart;
// right half: green when every bridge check passed, red otherwise.
const runs = Number(localStorage.getItem("probe-runs") || "0") + 1;
localStorage.setItem("probe-runs", String(runs));
document.getElementById("runs").style.background = runs === 1 ? "#0000ff" : "#ffff00";

const bridge = document.getElementById("bridge");
const call = async (cmd, args = {}) => JSON.parse(await window.__VANTORELL_IPC__.send(JSON.stringify({ cmd, args })));

(async () => {
  const ipc = window.__VANTORELL_IPC__;
  const checks = [];
  checks.push(Boolean(ipc) && Object.isFrozen(ipc) && typeof ipc.callbacks === "object");
  const unknown = await call("no_such_command");
  checks.push(unknown.ok === false && unknown.error === "Command no_such_command not found");
  const refused = await call("plugin:window|set_size", { width: 10, height: 10 });
  checks.push(refused.ok === false && typeof refused.error === "string" && refused.error.includes("not allowed"));
  // A message that does not come through the injected global is refused.
  const raw = JSON.parse(
    await window.webkit.messageHandlers.vantorell.postMessage(JSON.stringify({ cmd: "no_such_command", args: {} })),
  );
  checks.push(raw.ok === false && raw.error !== "Command no_such_command not found");
  const launch = await call("should_launch_windowed_fullscreen");
  checks.push(launch.ok === true && launch.value === true);
  const present = await call("present_main_window", { targetMonitorId: 2 });
  checks.push(present.ok === false && typeof present.error === "string");
  bridge.style.background = checks.every(Boolean) ? "#00ff00" : "#ff0000";
})().catch(() => {
  bridge.style.background = "#ff0000";
});

// Asks the host for its monitor list as a page would, at start and on every
// focus, and hands the answer back through the launcher settings file (as the
// cover monitor text), where the test reads it. Paints green once saved, red
// when a call failed.
async function call(cmd, args) {
  const reply = JSON.parse(await window.__VANTORELL_IPC__.send(JSON.stringify({ cmd, args })));
  if (!reply.ok) throw new Error(reply.error);
  return reply.value;
}

async function report() {
  try {
    const monitors = await call("list_available_monitors", {});
    await call("save_launcher_cover_monitor", { coverMonitor: JSON.stringify(monitors) });
    document.body.style.background = "#00ff00";
  } catch {
    document.body.style.background = "#ff0000";
  }
}

report();
window.addEventListener("focus", report);

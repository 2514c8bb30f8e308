// Asks the host for the launcher's language as the page does (at start and on
// every focus) and paints the answer: fr blue, de magenta, en cyan, es white,
// null grey, a failed call red.
const colours = { fr: "#0000ff", de: "#ff00ff", en: "#00ffff", es: "#ffffff" };

async function paint() {
  try {
    const reply = JSON.parse(
      await window.__VANTORELL_IPC__.send(JSON.stringify({ cmd: "load_launcher_language", args: {} })),
    );
    document.body.style.background = !reply.ok ? "#ff0000" : (colours[reply.value] ?? "#808080");
  } catch {
    document.body.style.background = "#ff0000";
  }
}

paint();
window.addEventListener("focus", paint);

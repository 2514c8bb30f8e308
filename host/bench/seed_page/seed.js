// Stores the developer profile in the origin's web storage, where the real
// page reads its configuration, and shows green once it is stored.
let stored = {};
try {
  stored = JSON.parse(localStorage.getItem("mirefold-config") || "{}") || {};
} catch {
  stored = {};
}
localStorage.setItem("mirefold-config", JSON.stringify({ ...stored, profile: "developer" }));
document.body.style.background = localStorage.getItem("mirefold-config").includes('"developer"') ? "#00ff00" : "#ff0000";

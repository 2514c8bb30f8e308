// Where the chat window of the developer desktop (Windows look) is, as
// headless Chromium lays the built page out at the real window's size:
// prints "launcher X Y" (its taskbar button), "maximize X Y" (its control
// once it is in front) and "messages X Y WIDTH HEIGHT" (once maximised: the
// message list right of the avatars, where the text and the reactions stand).
//   node locate_chat.mjs WIDTH HEIGHT
import { openDesktop } from "../../../web/tests/browser/harness.mjs";

const [width, height] = process.argv.slice(2, 4).map(Number);
const desktop = await openDesktop({
  viewport: { width, height },
  config: { profile: "developer", operatingSystem: "windows", colorMode: "dark", language: "en" },
});
const { page } = desktop;
const frame = "section#tesk-window-chat";
const centre = async (selector) => {
  const box = await page.locator(selector).first().boundingBox();
  return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
};
try {
  const out = [];
  const launcher = await centre('[data-window-launcher="chat"]');
  out.push(`launcher ${launcher.join(" ")}`);
  await page.mouse.click(...launcher);
  const maximize = await centre(`${frame} [data-window-control="maximize"]`);
  out.push(`maximize ${maximize.join(" ")}`);
  await page.mouse.click(...maximize);
  await page.waitForTimeout(1000);
  const [list, text] = await page.evaluate((selector) => {
    const message = document.querySelector(`${selector} [data-chat-message]`);
    const box = (element) => element.getBoundingClientRect().toJSON();
    return [box(message.parentElement), box(message.querySelector("[data-message-text]"))];
  }, frame);
  const left = Math.ceil(text.left);
  const bottom = Math.min(list.bottom, height);
  const top = Math.max(list.top, 0);
  out.push(`messages ${left} ${Math.ceil(top)} ${Math.floor(list.right - left)} ${Math.floor(bottom - top)}`);
  console.log(out.join("\n"));
} finally {
  await desktop.close();
}

import { shownOfficeTasks } from "./officeTasks";

const rows = (vantorell: boolean) =>
  shownOfficeTasks(vantorell).map((task) => [task.title, task.completed, task.category, task.dueKey]);

it("shows five tasks, the first two done, with categories cycling and due dates by position", () => {
  expect(rows(false)).toEqual([
    ["Review document", true, "Work", "Today"],
    ["Update tracker", true, "Documents", "Today"],
    ["Prepare summary", false, "Follow-up", "Today"],
    ["Send follow-up", false, "Work", "This week"],
    ["Check calendar notes", false, "Documents", "This week"],
  ]);
});

it("adds two open tasks at the end while panic is on", () => {
  expect(rows(true).slice(0, 5)).toEqual(rows(false));
  expect(rows(true).slice(5)).toEqual([
    ["Refresh shared folder", false, "Follow-up", "This week"],
    ["Confirm review notes", false, "Work", "This week"],
  ]);
});

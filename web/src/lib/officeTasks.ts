// The office task list: five fixed tasks, the first two done; panic adds two open ones at the end.

export const officeTasks = ["Review document", "Update tracker", "Prepare summary", "Send follow-up", "Check calendar notes"] as const;
export const panicTasks = ["Refresh shared folder", "Confirm review notes"] as const;
export const completedTaskCount = 2;

export type TaskCategory = "Work" | "Documents" | "Follow-up";

export interface ShownTask {
  title: string;
  completed: boolean;
  category: TaskCategory;
  /** Message key of the due label. */
  dueKey: "Today" | "This week";
}

const categories: readonly TaskCategory[] = ["Work", "Documents", "Follow-up"];

function shownTask(title: string, position: number): ShownTask {
  return {
    title,
    completed: position < completedTaskCount,
    category: categories[position % 3],
    dueKey: position < 3 ? "Today" : "This week",
  };
}

const calmTasks: readonly ShownTask[] = officeTasks.map(shownTask);
const panicTaskList: readonly ShownTask[] = [...officeTasks, ...panicTasks].map(shownTask);

/** The tasks shown in the list, in order. Shared, never changed. */
export function shownOfficeTasks(vantorell: boolean): readonly ShownTask[] {
  return vantorell ? panicTaskList : calmTasks;
}

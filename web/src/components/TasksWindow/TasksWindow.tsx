import { memo } from "react";
import type { WindowChromeProps } from "../shared/windowChromeProps";
import type { ColorMode, Language, OperatingSystem } from "../../lib/config";
import { shownOfficeTasks } from "../../lib/officeTasks";
import { ToDoLook } from "./ToDoLook";
import { RemindersLook } from "./RemindersLook";

export interface TasksWindowProps extends WindowChromeProps {
  vantorell: boolean;
  operatingSystem: OperatingSystem;
  colorMode: ColorMode;
  language: Language;
}

/** The office task list: a To Do look with the Windows look, a Reminders look otherwise. */
export const TasksWindow = memo(function TasksWindow({
  vantorell,
  operatingSystem,
  colorMode,
  language,
  macWindowControls,
  onMacTitleBarPointerDown,
}: TasksWindowProps) {
  const tasks = shownOfficeTasks(vantorell);
  if (operatingSystem === "windows") return <ToDoLook tasks={tasks} light={colorMode === "light"} language={language} />;
  return (
    <RemindersLook
      tasks={tasks}
      language={language}
      macWindowControls={operatingSystem === "macos" ? macWindowControls : null}
      onTitleBarPointerDown={operatingSystem === "macos" ? onMacTitleBarPointerDown : undefined}
    />
  );
});

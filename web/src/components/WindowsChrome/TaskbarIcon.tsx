import { taskbarIconPath } from "./taskbarApps";
import styles from "./WindowsChrome.module.css";

export interface TaskbarIconProps {
  id: string;
  label: string;
}

export function TaskbarIcon({ id, label }: TaskbarIconProps) {
  const file = taskbarIconPath(id);
  if (file) return <img src={file} alt={label} draggable={false} className={styles.startIcon} />;
  // Only the developer Metrics button has no file: a drawn red tile.
  return (
    <span className={styles.dashboardFallback} data-tile={id}>
      <span className={styles.dashboardBarSmall} />
      <span className={styles.dashboardBarTall} />
      <span className={styles.dashboardBarMedium} />
    </span>
  );
}

import { useId } from "react";
import { channelNameFromInput, defaultChannelName, messagingClientOptions, stackOptions, type WorkspaceConfig } from "../../lib/config";
import { translate } from "../../lib/messages";
import { SettingsSelect } from "./SettingsSelect";
import styles from "./SettingsDrawer.module.css";

export interface DeveloperSettingsProps {
  config: WorkspaceConfig;
  onEdit: <K extends keyof WorkspaceConfig>(key: K, value: WorkspaceConfig[K]) => void;
}

export function DeveloperSettings({ config, onEdit }: DeveloperSettingsProps) {
  const channelId = useId();
  const text = (key: string) => translate(config.language, key);
  return (
    <>
      <SettingsSelect label={text("programming_stack")} value={config.stack} options={stackOptions} onSelect={(stack) => onEdit("stack", stack)} />
      <SettingsSelect
        label={text("messaging_client")}
        value={config.messagingClient}
        options={messagingClientOptions}
        onSelect={(client) => onEdit("messagingClient", client)}
      />
      {config.messagingClient === "slack" && (
        <div className={styles.group}>
          <span className={styles.groupLabel}>{text("slack_channel")}</span>
          <div className={styles.channelCard}>
            <label className={styles.channelLabel} htmlFor={channelId}>
              {text("active_channel")}
            </label>
            <div className={styles.channelInputWrap}>
              <span className={styles.channelHash}>#</span>
              <input
                id={channelId}
                type="text"
                className={styles.channelInput}
                placeholder={defaultChannelName}
                value={config.slackChannelName}
                onChange={(event) => onEdit("slackChannelName", channelNameFromInput(event.target.value))}
              />
            </div>
          </div>
        </div>
      )}
    </>
  );
}
